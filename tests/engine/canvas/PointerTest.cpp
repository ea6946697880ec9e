/*
 * Feeds finger events into a small interface and checks which control reacts. Press and Release
 * run a frame after each event, because the event system reads input frame by frame. TapClicks
 * joins the two into a whole tap, and a handler on the button counts clicks. Positions fed in are
 * screen pixels, while the layout is given in canvas units.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

/// A list in the middle of the screen with a button on its first row, and a slider under it. A unit is half a pixel.
class PointerTest : public EngineTest {
protected:
    // The list spans 200 pixels about the middle, (270, 480), so its top is at 580 and the button
    // fills the 50 pixels below that.
    static constexpr Vector2 onButton{270, 550};

    PointerTest() {
        root = Build(R"({"EventSystem": {}, "Canvas": {}, "CanvasGroup": {}, "children": [
            {"RectTransform": {"size": 400}, "Mask": {}, "ScrollView": {"content": "Content"}, "children": [
                {"name": "Content", "RectTransform": {"anchor": "StretchTop", "size": [0, 1000]}, "Image": {}, "children": [
                    {"RectTransform": {"anchor": "Top"}, "Button": {}, "children": [{"Image": {}}]}]}]},
            {"RectTransform": {"position": [0, -760], "size": [400, 50]}, "Slider": {"maxValue": 10, "wholeNumbers": true}},
            {"name": "Cover", "active": false, "Image": {"color": "00000000"}}]})");
        button = root->GetComponentInChildren<Button>();
        view = root->GetComponentInChildren<ScrollView>();
        button->onClick.Add(*this, [this] { ++clicks; });
        RunFrames();
    }

    // Leaves the finger down, so that a test can look at the interface or change it before
    // Release.
    void Press(Vector2 from, Vector2 to) {
        Input::Feed::FingerDown(0, from);
        RunFrames();
        Input::Feed::FingerMove(0, to);
        RunFrames();
    }
    void Release() {
        Input::Feed::FingerUp(0);
        RunFrames();
    }
    // True for exactly one click; a second one from the same tap would fail too.
    bool TapClicks() {
        clicks = 0;
        Press(onButton, onButton);
        Release();
        return clicks == 1;
    }

    // Handles rather than references, since a test may destroy the interface these belong to.
    Ref<SceneObject> root;
    Ref<Button> button;
    Ref<ScrollView> view;
    int clicks = 0;
};

TEST_F(PointerTest, EachSwitchStopsAClick) {
    // Each entry blocks the tap when given false and must let it through again when given true.
    // The cover works the other way round, blocking while active, and does so although its colour
    // is fully transparent.
    const std::function<void(bool)> switches[]{
        [&](bool on) { button->SetInteractable(on); },
        [&](bool on) { button->SetEnabled(on); },
        [&](bool on) { root->GetComponent<CanvasGroup>()->interactable = on; },
        [&](bool on) { root->GetComponent<CanvasGroup>()->takesTouches = on; },
        [&](bool on) { root->GetComponent<EventSystem>()->SetEnabled(on); },
        [&](bool on) { root->GetTransform().Find("Cover")->Object().SetActive(!on); },
        [&](bool on) { button->GetTransform().SetLocalScale(on ? 1.0f : 0.0f); },
    };
    for (const auto& set : switches) {
        set(false);
        EXPECT_FALSE(TapClicks()) << &set - switches;
        set(true);
        EXPECT_TRUE(TapClicks()) << &set - switches;
    }
}

// What a tap came to, as a script of the game reads it to tell a tap taken from one that fell on nothing.
TEST_F(PointerTest, TheLastPressSaysWhatItPressedAndWhetherItClicked) {
    const SceneObject* const onIt = &button->Object();
    const auto last = [] { return EventSystem::LastEndedPress(); };
    EXPECT_TRUE(TapClicks());
    EXPECT_EQ(last().pressed, onIt);
    EXPECT_TRUE(last().clicked);

    // A button that slides away while the finger is down is pressed, and not clicked.
    clicks = 0;
    Press(onButton, onButton);
    // 300 units are 150 pixels here, which takes the button out from under the finger.
    button->GetTransform().SetLocalPosition({0.0f, -300.0f, 0.0f});
    RunFrames();
    Release();
    EXPECT_EQ(last().pressed, onIt);
    EXPECT_FALSE(last().clicked);
    EXPECT_EQ(clicks, 0);

    // One that no longer reacts is not clicked, and a finger that lands on nothing leaves nothing behind.
    button->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    button->SetInteractable(false);
    EXPECT_FALSE(TapClicks());
    EXPECT_FALSE(last().clicked);
    // Below the mask, whose lower edge is at 380.
    Input::Feed::FingerDown(0, {270, 300});
    RunFrames();
    Release();
    EXPECT_EQ(last().pressed, nullptr);
    EXPECT_EQ(last().hit, "");
}

TEST_F(PointerTest, WhatAMaskHidesIsNoInterface) {
    EXPECT_TRUE(EventSystem::IsOverUI({270, 400}));
    // The content is 500 pixels tall and reaches down to 80, so its image does lie here, but the
    // mask cuts it off.
    EXPECT_FALSE(EventSystem::IsOverUI({270, 300}));
}

TEST_F(PointerTest, APressThatIsCalledOffDoesNotClick) {
    Press(onButton, {onButton.x + 200, onButton.y});
    Release();

    Press(onButton, onButton);
    EXPECT_TRUE(button->IsPressed());
    // Switching the event system off in mid-press drops the press. Switching it on again must not
    // bring it back, or the release would click.
    root->GetComponent<EventSystem>()->SetEnabled(false);
    EXPECT_FALSE(button->IsPressed());
    root->GetComponent<EventSystem>()->SetEnabled(true);
    Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, AClickMayDestroyTheWholeInterface) {
    // This handler was added after the counting one, so the click is counted before everything
    // goes.
    button->onClick.Add(*this, [this] { DestroyImmediate(*root); });
    EXPECT_TRUE(TapClicks());
    EXPECT_FALSE(EventSystem::IsOverUI(onButton));
}

TEST_F(PointerTest, ADragTakesOverFromTheButtonAndSpringsBackWhilePaused) {
    Time::SetTimeScale(0.0f);
    // 15 pixels are enough to turn the press into a drag, which the list takes from the button.
    Press(onButton, onButton - Vector2(0, 15));
    EXPECT_FALSE(button->IsPressed());
    Input::Feed::FingerMove(0, onButton - Vector2(0, 115));
    RunFrames();
    // The list is already at its top. The last 100 pixels alone would be 200 units if it followed
    // freely, so it must be resisting.
    EXPECT_THAT(view->content->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    Release();
    // The game's time stands still, so the spring has to run on unscaled time.
    RunSeconds(1.0f);
    EXPECT_NEAR(view->NormalizedPosition().y, 1.0f, 0.001f);
    EXPECT_EQ(clicks, 0);

    view->SetNormalizedPosition({0, 0});
    // At the bottom, content of 1000 in a view of 400 is shifted by 600.
    EXPECT_EQ(view->content->AnchoredPosition(), Vector2(0, 600));
}

TEST_F(PointerTest, ASliderFollowsTheFingerBeyondItsRectangle) {
    const auto slider = root->GetComponentInChildren<Slider>();
    // The slider runs from 170 to 370, so 232 is 0.31 of the way, 3.1 of 10, rounded to 3.
    Press({232, 100}, {232, 100});
    EXPECT_EQ(slider->Value(), 3.0f);
    Input::Feed::FingerMove(0, {530, 300});
    RunFrames();
    EXPECT_EQ(slider->Value(), 10.0f);
}

}  // namespace
