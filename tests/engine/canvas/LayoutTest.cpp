/*
 * Builds canvases from JSON, lets frames run so that the layout settles, and compares rectangles
 * with sizes and places worked out by hand. Objects are found again by name, so each name a test
 * looks up has to be in the scene it built. A changed window size or text shows in the rectangles
 * only after a further frame.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/device/Screen.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class LayoutTest : public EngineTest {
protected:
    static void BuildCanvas(std::string_view children) {
        Build(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
    }
    static RectTransform& RectOf(std::string_view name) { return RectTransform::Of(*Scene::Find(name)); }
    // Adding the rectangle's centre to the local position gives the middle in the parent's
    // coordinates, wherever the pivot is.
    static Vector2 MiddleOf(std::string_view name) {
        return Vector2(RectOf(name).GetTransform().LocalPosition()) + RectOf(name).LocalRect().Center();
    }
};

TEST_F(LayoutTest, TheDesignFitsAnyWindowAndAnchorsReachItsEdges) {
    BuildCanvas(R"({"name": "Design", "RectTransform": {"size": [1080, 1920]}},
                   {"children": [{"RectTransform": {"margins": [0, 100, 20, 0]}, "children": [
                       {"name": "Corner", "RectTransform": {"anchor": "TopRight", "position": [20, 100]}}]}]})");
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(1080, 2340), Vector2Int(1600, 400)}) {
        Screen::SetSize(size);
        RunFrames();
        // The design touches the window on at least one axis. At 1080 by 2340 it keeps its scale
        // and leaves 210 below; at 1600 by 400 it shrinks to 225 wide and leaves 687.5 on the
        // left.
        const Vector2 spare = RectOf("Design").ScreenPoint({0, 0});
        EXPECT_NEAR(std::min(spare.x, spare.y), 0.0f, 0.01f);
        // The parent's margins of 20 and 100 are undone by the corner's own position, which puts
        // it in the window's corner.
        EXPECT_THAT(RectOf("Corner").ScreenPoint({1, 1}), IsNear(Vector2(size), 0.01f));
    }
}

TEST_F(LayoutTest, MovingTheTransformMovesTheRectangleAndItsClones) {
    BuildCanvas(R"({"name": "Item", "RectTransform": {"anchor": "BottomLeft", "position": [10, 20]}})");
    RectTransform& item = RectOf("Item");
    item.GetTransform().SetLocalPosition(item.GetTransform().LocalPosition() + Vector3(5, 5, 0));
    // The clone is made before anything reads the rectangle, so the move must reach it through the
    // transform alone.
    SceneObject& clone = Instantiate(item.Object(), item.GetTransform().Parent());
    EXPECT_EQ(item.AnchoredPosition(), Vector2(15, 25));
    EXPECT_EQ(RectTransform::Of(clone).AnchoredPosition(), Vector2(15, 25));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndSkipInactiveChildren) {
    BuildCanvas(R"({"name": "Column", "RectTransform": {"size": [500, 0]},
        "ColumnLayout": {"fit": "Height", "padding": 10, "spacing": 20, "stretch": true}, "children": [
            {"RowLayout": {"fit": "Height"}, "children": [
                {"name": "Fixed", "RectTransform": {"size": [80, 60]}},
                {"name": "Flexible", "RectTransform": {"size": 40}, "LayoutItem": {"flex": 1}}]},
            {"active": false, "RectTransform": {}},
            {"GridLayout": {"fit": "Height", "cellSize": 200, "spacing": 10}, "children": [
                {"name": "First", "RectTransform": {}}, {"RectTransform": {}}, {"name": "Third", "RectTransform": {}}]}]})");
    RunFrames();
    // Padding leaves 480 across, room for two cells of 200 with a gap of 10. Three cells then take
    // two rows, 410 high. The inactive child would have added its height and another gap.
    EXPECT_EQ(RectOf("Column").Size(), Vector2(500, 10 + 60 + 20 + 410 + 10));
    // The flexible item takes what the fixed one leaves of the width, 480 - 80.
    EXPECT_EQ(RectOf("Flexible").Size(), Vector2(400, 40));
    // The row runs from -240 to 240, so an item 80 wide at its start has its middle at -200.
    EXPECT_EQ(MiddleOf("Fixed"), Vector2(-200, 0));
    EXPECT_EQ(MiddleOf("First"), Vector2(-105, 105));
    // Alone in the last row, the third cell is centred.
    EXPECT_EQ(MiddleOf("Third"), Vector2(0, -105));
}

TEST_F(LayoutTest, ARectangleFollowsItsText) {
    BuildCanvas(
        R"({"name": "Label", "RectTransform": {"size": [200, 0]}, "Text": {"text": "One"}, "FitText": {"fit": "Height"}})");
    RunFrames();
    const float oneLine = RectOf("Label").Height();
    RectOf("Label").GetComponent<Text>()->text = "Something longer";
    RunFrames();
    // The longer text no longer fits a width of 200 on one line and wraps onto a second.
    EXPECT_FLOAT_EQ(RectOf("Label").Height(), 2 * oneLine);
}

}  // namespace
