/*
 * Feeds two clicks before any frame runs and checks that neither is lost. They come out as
 * touches, one phase a frame; the first begins at 0 because its move to 10 follows the press.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

using namespace Engine;

using InputTest = EngineTest;

TEST_F(InputTest, QuickClicksAreSeenAsWholeTouchesAndNeverAsAMouse) {
    for (const float x : {10.0f, 20.0f}) {
        Input::Feed::MouseButtonChange(MouseButton::Left, true);
        Input::Feed::MouseMove({x, 0.0f});
        Input::Feed::MouseButtonChange(MouseButton::Left, false);
    }
    std::string seen;
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames();
        EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Left));
        for (const Touch& touch : Input::Touches())
            seen += fmt::format("{}@{} ", EnumName(touch.phase), touch.position.x);
    }
    EXPECT_EQ(seen, "Began@0 Moved@10 Ended@10 Began@10 Moved@20 Ended@20 ");
}
