/*
 * Builds a shop screen from inline JSON and checks how it stacks its cards and sizes the list's
 * content, and how the list rises when the screen is shown. The scene holds three active cards and
 * an inactive one between them, and the tests find objects by their path from the root.
 */
#include "engine/canvas/RectTransform.h"
#include "flow/shop/ScreenShop.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class ScreenShopTest : public EngineTest {
protected:
    [[nodiscard]] Vector2 PlaceOf(std::string_view card) const {
        return RectTransform::Of(root.GetTransform().Find(card)->Object()).AnchoredPosition();
    }

    SceneObject& root = Build(R"({"Canvas": {}, "children": [{"name": "Shop", "RectTransform": {"margins": 0},
      "ScreenShop": {"scrollRect": "List", "scrollRectContent": "List/Content", "buttonExit": "Exit"},
      "children": [
        {"name": "List", "RectTransform": {"margins": 0}, "ScrollView": {"content": "Content"}, "children": [
          {"name": "Content", "RectTransform": {"anchor": "StretchTop", "size": [0, 10]}, "children": [
            {"name": "A", "RectTransform": {"anchor": [0.5, 1], "size": [800, 200]}},
            {"name": "Off", "active": false, "RectTransform": {"anchor": [0.5, 1], "size": [800, 500]}},
            {"name": "B", "RectTransform": {"anchor": [0.5, 1], "size": [800, 300]}},
            {"name": "C", "RectTransform": {"anchor": [0.5, 1], "size": [800, 100]}}]}]},
        {"name": "Exit", "UIButton": {}, "Button": {}}]}]})");
    // Declared after root, because members are initialised in that order and this one searches the
    // built scene.
    ScreenShop& shop = *root.GetComponentInChildren<ScreenShop>();
};

}  // namespace

TEST_F(ScreenShopTest, CardsStackFromTheTopAndACardThatIsOffTakesNoRoom) {
    shop.RefreshContentLayout();
    // The offsets are those of card centres. A, 200 high, has its top at -180, and neighbours
    // stand 60 apart, so B is at -280 - 100 - 60 - 150 = -590. C ends at -900, and a height of
    // 1140 leaves 240 below it.
    EXPECT_EQ(PlaceOf("Shop/List/Content/A"), Vector2(0, -280));
    EXPECT_EQ(PlaceOf("Shop/List/Content/B"), Vector2(0, -590));
    EXPECT_EQ(PlaceOf("Shop/List/Content/C"), Vector2(0, -850));
    EXPECT_FLOAT_EQ(RectTransform::Of(root.GetTransform().Find("Shop/List/Content")->Object()).Height(), 1140.0f);
}

TEST_F(ScreenShopTest, EveryShowHidesTheExitAndRaisesTheListFromBelowItsView) {
    SceneObject& content = root.GetTransform().Find("Shop/List/Content")->Object();
    // The second round starts from what the first left, so a rise that works only once fails here.
    for (int shown = 0; shown < 2; ++shown) {
        shop.Show(true);
        EXPECT_FALSE(content.IsActiveSelf());
        RunFrames(3);
        ASSERT_TRUE(content.IsActiveSelf());
        EXPECT_LT(RectTransform::Of(content).AnchoredPosition().y, 0.0f);
        RunSeconds(1.0f);
        EXPECT_NEAR(RectTransform::Of(content).AnchoredPosition().y, 0.0f, 1.0f);
        EXPECT_FALSE(root.GetTransform().Find("Shop/Exit")->Object().IsActiveSelf());
        shop.Hide(true);
    }
}
