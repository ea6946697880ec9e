/*
 * Checks a rotation prototype in two ways: as a text table of angles, computed on demand from the
 * durations and the step, and as a live loop that turns the object about its y axis.
 */
#include "devtools/prototypes/easing/EaseRotate.h"
#include "engine/core/Format.h"
#include "support/EngineTest.h"

namespace {

using EaseRotateTest = EngineTest;

// Splits at line feeds and keeps empty pieces: text that ends in a line feed gives a last empty
// line, and empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST_F(EaseRotateTest, TheTableRestsThenEasesToAFullTurnAndEndsForEveryStep) {
    auto& turner = *Build(R"({"EaseRotate": {}})").GetComponent<EaseRotate>();
    turner.UpdateOutput();
    const auto lines = Lines(turner.output);
    // One heading, ten steps of rest and eleven steps of turn, since the turn counts both its
    // ends. Rest lines read "0" while turn lines carry six decimals, which shows where the turn
    // begins.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Angles:");
    EXPECT_EQ(lines[10], "0");
    EXPECT_EQ(lines[11], "0.000000");
    EXPECT_EQ(lines[16], "180.000000");
    EXPECT_EQ(lines[21], "360.000000");

    turner.pauseDuration = 0;
    turner.UpdateOutput();
    EXPECT_EQ(Lines(turner.output)[1], "0.000000");
    // Without the rest only the heading and the eleven turn steps remain.
    EXPECT_EQ(Lines(turner.output).size(), 12u);

    // No turn, or a step that would never reach its end: no table.
    for (const auto& [rotate, interval] : {std::pair{0.0f, 0.1f}, {1.0f, 0.0f}, {1.0f, -0.5f}}) {
        turner.rotateDuration = rotate;
        turner.outputInterval = interval;
        // Old text is put in first, so an update that merely returned early would be noticed.
        turner.output = "old";
        turner.UpdateOutput();
        EXPECT_EQ(turner.output, "") << rotate << " " << interval;
    }
}

TEST_F(EaseRotateTest, TheLoopRestsThenTurnsAndStartsOver) {
    Engine::SceneObject& object = Build(R"({"EaseRotate": {"doRefresh": true, "easingFunction": "Linear"}})");
    RunSeconds(0.5f);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 0, 0.01f);
    // The times add up: 1.25 seconds is one second of rest plus a quarter of the turn, hence 90
    // degrees.
    RunSeconds(0.75f);  // a quarter into the turn
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 90, 3);
    RunSeconds(1.0f);  // a quarter into the next loop's rest
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 0, 0.01f);
}

}  // namespace
