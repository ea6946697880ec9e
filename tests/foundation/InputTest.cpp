/*
 * Feeds raw fingers, mouse buttons and keys to the input sources and checks which events come out,
 * and in what order. Hear ties a letter to an event, and HeardIn runs some frames and hands back
 * the letters gathered so far, so a whole gesture is compared as one string. The letters are
 * chosen anew in each test.
 */
#include "engine/canvas/pointer/EventSystem.h"
#include "foundation/game/GameConfig.h"
#include "foundation/input/GeneralInput.h"
#include "foundation/input/VessaInput.h"
#include "support/EngineTest.h"

using namespace TelvaneX;
namespace Feed = Engine::Input::Feed;

/// Writes each event as a letter, so that a gesture reads as a word.
struct InputSourcesTest : EngineTest {
    template <class... Args>
    void Hear(Engine::Event<Args...>& event, char letter) {
        // The event's arguments are dropped, since only its kind and its place in the order
        // matter.
        event.Add(*this, [this, letter](Args...) { heard += letter; });
    }

    std::string HeardIn(int frames) {
        RunFrames(frames);
        // Empties the record as it returns it, so the next check sees only what came after this
        // one.
        return std::exchange(heard, {});
    }

    template <class Source>
    static Source& Add() {
        return Engine::SceneObject::Create("Source").AddComponent<Source>();
    }

    const Vector2 spot{100, 100};
    std::string heard;
};

TEST_F(InputSourcesTest, ATouchAlwaysEndsButIsATapOnlyWhenShortStillAndNotCancelled) {
    const auto touch = GeneralInput::GetTouchInput();
    Hear(touch->OnTouchBegin, 'B');
    Hear(touch->OnTouchDrag, 'd');
    Hear(touch->OnTouchTap, 'T');
    Hear(touch->OnTouchEnd, 'E');

    struct Case {
        int frames;
        float travel;
        bool isCancelled;
        const char* events;
    };
    // The first case sits on both limits, 10 frames and a travel of 10, and is still a tap. The
    // next two each pass one limit, with 11 frames or 10.5, and the last is short and still but
    // cancelled. The first frame gives B and each later one a d, so 10 frames give nine.
    for (const Case& test : {Case{10, 10, false, "BdddddddddTE"}, Case{11, 0, false, "BddddddddddE"},
                             Case{2, 10.5f, false, "BdE"}, Case{2, 0, true, "BdE"}}) {
        Feed::FingerDown(3, spot);
        Feed::FingerMove(3, spot + Vector2(test.travel, 0));
        RunFrames(test.frames);
        test.isCancelled ? Feed::CancelFingers() : Feed::FingerUp(3);
        EXPECT_EQ(HeardIn(2), test.events);
    }
}

TEST_F(InputSourcesTest, LiftingOneOfAPairEndsItAndTheNextTwoFingersBeginAnother) {
    const auto touch = GeneralInput::GetTouchInput();
    Hear(touch->OnDoubleTouchBegin, 'B');
    Hear(touch->OnDoubleTouchDrag, 'd');
    // The end event passes the finger that is still down, or nothing when none is left, which is
    // written as a dash.
    touch->OnDoubleTouchEnd.Add(*this, [&](const auto& left) { heard += left ? std::to_string(left->index) : "-"; });

    for (const int finger : {1, 2, 3}) Feed::FingerDown(finger, spot);
    EXPECT_EQ(HeardIn(2), "Bd");
    Feed::FingerUp(1);
    // Finger 2 is left when 1 lifts, and then pairs up with 3, which had been ignored until now.
    EXPECT_EQ(HeardIn(3), "2Bd");
    Feed::CancelFingers();
    EXPECT_EQ(HeardIn(2), "-");
}

TEST_F(InputSourcesTest, MouseButtonsDragFromTheirFirstFrameAndTheLeftOneIsOnlyAFinger) {
    const auto mouse = GeneralInput::GetMouseInput();
    Hear(mouse->OnMouseButtonDown, 'B');
    Hear(mouse->OnMouseButtonDrag, 'd');
    Hear(mouse->OnMouseButtonTap, 'T');
    Hear(mouse->OnMouseButtonUp, 'E');
    Hear(mouse->OnMouseMove, 'm');

    Feed::MouseMove(spot);
    Feed::MouseButtonChange(Engine::MouseButton::Left, true);
    Feed::MouseButtonChange(Engine::MouseButton::Right, true);
    // The right button begins and drags in its first frame and drags again in the second; the left
    // one adds no letter.
    EXPECT_EQ(HeardIn(2), "Bdd");
    Feed::MouseMove(spot + Vector2(0, 10.1f));
    Feed::MouseButtonChange(Engine::MouseButton::Right, false);
    // A travel of 10.1 is too far for a tap, so the button ends without a T.
    EXPECT_EQ(HeardIn(2), "Em");

    for (const bool isDown : {true, false}) Feed::MouseButtonChange(Engine::MouseButton::Middle, isDown);
    // Pressed and released before a frame has run, the button still gives its whole sequence,
    // without a drag.
    EXPECT_EQ(HeardIn(2), "BTE");
}

TEST_F(InputSourcesTest, TheKeyboardIsSwitchedOffAndReportsOnlyTrackedKeys) {
    EXPECT_FALSE(GeneralInput::GetKeyboardInput());
    auto& keyboard = Add<KeyboardInput>();
    keyboard.AddTrackedKey(Engine::Key::UpArrow);
    Hear(keyboard.OnKeyDown, 'B');
    Hear(keyboard.OnKeyStay, 's');
    Hear(keyboard.OnKeyUp, 'E');

    for (const auto key : {Engine::Key::UpArrow, Engine::Key::A}) Feed::KeyChange(key, true);
    RunFrames(3);
    Feed::KeyChange(Engine::Key::UpArrow, false);
    // A is held as well but not tracked, so the word has the letters of one key only.
    EXPECT_EQ(HeardIn(2), "BsssE");
}

TEST_F(InputSourcesTest, TheDPadSumsItsPressedButtons) {
    struct HeldButton : DPadButton {
        [[nodiscard]] bool IsPressed() const override { return true; }
    } held;
    // Starts at a value the pad cannot give, so that a reported zero differs from no report.
    Vector2 direction(9);
    Add<DPadInput>().OnDPad.Add(*this, [&](const Vector2& input) { direction = input; });
    for (const auto arm : {DPadInput::Direction::up, DPadInput::Direction::left})
        DPadInput::RegisterButton({held, *this}, arm);

    RunFrames();
    EXPECT_EQ(direction, Vector2(0));
    const int inputType = std::exchange(Vessa::GameConfig::INPUT_TYPE, 2);
    RunFrames();
    // The setting is shared by the whole program, so it is put back before the check.
    Vessa::GameConfig::INPUT_TYPE = inputType;
    // Left (-1, 0) and up (0, 1) add up to (-1, 1).
    EXPECT_EQ(direction, Vector2(-1, 1));
}

TEST_F(InputSourcesTest, TheSimpleLayerIgnoresATouchThatBeginsOverTheInterface) {
    Build(
        R"({"Canvas": {}, "EventSystem": {}, "children": [{"RectTransform": {"size": [400, 400]}, "Image": {"takesTouches": true}}]})");
    auto& input = Add<VessaTouchInput>();
    Hear(input.OnInputBegin, 'B');
    Hear(input.OnInputMove, 'm');
    Hear(input.OnTap, 'T');
    Hear(input.OnInputEnd, 'E');

    // Both touches move to the same free spot, so only where they begin can make the difference.
    for (const auto& [start, events] : {std::pair{spot + 2.0f, "BmTE"}, std::pair{Vector2(270, 480), ""}}) {
        Feed::FingerDown(0, start);
        Feed::FingerMove(0, spot);
        RunFrames(4);
        Feed::FingerUp(0);
        EXPECT_EQ(HeardIn(2), events);
    }
}
