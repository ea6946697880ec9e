/*
 * Follows a bridge plank from a ball's first touch until it is gone, and looks up planks by
 * position. A hit starts a pass that takes one quarter off the plank and lights its tint. Hits
 * that arrive during a pass start no second one, so a resting ball costs a quarter a second
 * however many frames it touches.
 */
#include "gameplay/obstacles/platforms/SkullBridgeContainer.h"
#include "gameplay/obstacles/platforms/SkullBridgePlank.h"
#include "support/EngineTest.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {

class SkullBridgeTest : public EngineTest {
protected:
    static SkullBridgePlank& MakePlank() {
        return *Build(R"({
          "MeshRenderer": { "mesh": "Models/Level/SkullBridge#Plank", "materials": ["8A5A30", "8A5A30"] },
          "SkullBridgePlank": { "theRenderer": ".", "tintColorTop": "FF3040" }
        })")
                    .GetComponent<SkullBridgePlank>();
    }
};

TEST_F(SkullBridgeTest, APlankUnderARestingBallLosesAQuarterEverySecondUntilItIsGone) {
    SkullBridgePlank& plank = MakePlank();
    plank.Init(0);
    int squeezes = 0;
    // The handler writes to a local of this test, so the count is valid just while the test runs.
    UIPublicEvents::OnBridgeSqueeze.Add(*this, [&] { ++squeezes; });

    // The ball on it hits it every frame; the lengths are read half-way through each second.
    const float lengths[] = {3.0f, 2.0f, 1.0f};
    for (int second = 0; second < 3; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            plank.Hit();
            RunFrames();
            if (frame == 30) {
                // The length starts at 4 and has already settled at its new whole value half-way
                // through the second, so this reading does not catch it mid-shrink.
                EXPECT_NEAR(plank.GetTransform().LocalScale().x, lengths[second], 1e-3f) << second;
            }
        }
        EXPECT_EQ(squeezes, second + 1);
        EXPECT_GT(plank.Tint(), 0.9f);  // lit all the while
    }
    // The frame limit ends the loop even if the plank never switches itself off, and the check
    // after it then fails instead of hanging.
    for (int frame = 0; frame < 30 && plank.Object().IsActiveSelf(); ++frame) {
        plank.Hit();
        RunFrames();
    }
    EXPECT_EQ(squeezes, 4);
    EXPECT_FALSE(plank.Object().IsActiveSelf());
}

TEST_F(SkullBridgeTest, AFlashFadesWithinAFifthOfASecondOnceTheBallHasGone) {
    SkullBridgePlank& plank = MakePlank();
    plank.Init(1);
    plank.Hit();
    RunSeconds(0.1f);
    EXPECT_GT(plank.Tint(), 0.1f);
    RunSeconds(0.15f);
    EXPECT_LT(plank.Tint(), 0.001f);
    RunSeconds(1.0f);
    EXPECT_FLOAT_EQ(plank.Length(), 3.0f);  // one pass, one quarter
}

TEST_F(SkullBridgeTest, OnlyThePointsOverAPlankFindOne) {
    Engine::SceneObject& bridge = Build(R"({
      "SkullBridgeContainer": { "planks": ["A", "B", "C"] },
      "children": [{ "name": "A", "SkullBridgePlank": {} }, { "name": "B", "SkullBridgePlank": {} },
                   { "name": "C", "SkullBridgePlank": {} }]
    })");
    const SkullBridgeContainer& container = *bridge.GetComponent<SkullBridgeContainer>();
    const struct {
        float x;
        // An index of -1 stands for finding no plank. The exact edge at x = 0 counts as outside,
        // while 0.05 is already over the first plank.
        int plank;
    } cases[] = {{-0.1f, -1}, {0.0f, -1}, {0.05f, 0}, {1.25f, 1}, {3.5f, 2}, {3.7f, -1}};
    for (const auto& [x, index] : cases) {
        const SkullBridgePlank* expected = index < 0 ? nullptr : container.planks[index].Get();
        EXPECT_EQ(container.PlankAt({x, 0.3f, 0.0f}), expected) << x;
    }
}

}  // namespace
}  // namespace Vessa
