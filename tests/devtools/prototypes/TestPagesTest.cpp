/*
 * Exercises two UI prototypes: a component whose flags show and hide a list of items on the next
 * frame, and a helper that flips one item.
 */
#include "devtools/prototypes/pages/TestPages.h"
#include "support/EngineTest.h"

namespace {

using TestPagesTest = EngineTest;

TEST_F(TestPagesTest, TogglesRunInOrderOnceAndAnItemTogglesBetweenShownAndHidden) {
    Engine::SceneObject& first = Build(R"({"UIItem": {}})");
    Engine::SceneObject& second = Build(R"({"UIItem": {}})");
    auto& test = *Build(R"({"HightlightTest": {}})").GetComponent<HightlightTest>();
    // The empty entry must be passed over, so that the item after it is still hidden.
    test.items = {first.GetComponent<Vessa::UIItem>(), {}, second.GetComponent<Vessa::UIItem>()};
    // With both flags set, hiding comes last and decides.
    test.doShow = test.doHide = true;
    RunFrames(1);
    EXPECT_FALSE(test.doShow || test.doHide);
    EXPECT_FALSE(first.GetComponent<Vessa::UIItem>()->isVisible);
    EXPECT_FALSE(second.GetComponent<Vessa::UIItem>()->isVisible);

    UIHelpScene::ShowHideItem(*first.GetComponent<Vessa::UIItem>());
    EXPECT_TRUE(first.GetComponent<Vessa::UIItem>()->isVisible);
    UIHelpScene::ShowHideItem(*first.GetComponent<Vessa::UIItem>());
    EXPECT_FALSE(first.GetComponent<Vessa::UIItem>()->isVisible);
}

}  // namespace
