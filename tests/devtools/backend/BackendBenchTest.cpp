/*
 * Drives the backend bench's immediate-mode window with fed taps, keys and text, then reads the
 * bench's values and its unread-number marks.
 */
#include "devtools/backend/BackendTest.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "services/backend/Backend.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class BackendBenchTest : public EngineTest {
protected:
    BackendBenchTest() {
        SceneObject& object = SceneObject::Create("Backend");
        object.AddComponent<Vessa::Backend>();
        bench = object.AddComponent<Vessa::BackendTest>();
        RunFrames(2);
    }

    void Tap(Vector2 at) {
        Input::Feed::FingerDown(0, at);
        RunFrames(2);
        Input::Feed::FingerUp(0);
        RunFrames(2);
    }

    void Press(Key key) {
        // A frame runs between press and release so that the window can see the key held down.
        Input::Feed::KeyChange(key, true);
        RunFrames();
        Input::Feed::KeyChange(key, false);
        RunFrames(2);
    }

    /// The level's text field lies between its two buttons.
    Vector2 LevelField() const {
        return (Gui::FindButton("Level -").value() + Gui::FindButton("Level +").value()) / 2.0f;
    }

    Ref<Vessa::BackendTest> bench;
};

TEST_F(BackendBenchTest, ANumberFieldThatHoldsNoNumberKeepsItsValueAndIsTintedUntilItDoes) {
    Tap(LevelField());
    // The field already shows 1, so it now holds text that is no number, and Track keeps its last
    // readable value.
    Input::Feed::Text("x");
    RunFrames(2);
    EXPECT_TRUE(bench->HoldsUnreadNumber("Level"));
    EXPECT_EQ(bench->Track, 1);

    // One press removes the x and the other the old 1; with a single press, the 7 would be added
    // to what is left.
    Press(Key::Backspace);
    Press(Key::Backspace);
    Input::Feed::Text("7");
    RunFrames(2);
    EXPECT_FALSE(bench->HoldsUnreadNumber("Level"));
    EXPECT_EQ(bench->Track, 7);
    EXPECT_FALSE(bench->HoldsUnreadNumber("Version"));
}

}  // namespace
