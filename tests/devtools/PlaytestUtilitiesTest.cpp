/*
 * Exercises several playtest helpers: two components that hide objects on taps in a screen zone, a
 * simulated clock, a position follower and the anchoring arithmetic of a surface. The tap tests
 * feed finger events through the fixture, which gives the components frames to react between the
 * events. The clock and anchoring checks call static functions and read the result at once.
 */
#include "devtools/playtest/TapDisablers.h"
#include "devtools/playtest/TimeHack.h"
#include "devtools/playtest/TransformSynchronizer.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/authoring/AnchoringSurface.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct PlaytestUtilitiesTest : EngineTest {
    /// A finger down at one place and up at another, in shares of the screen from its lower left.
    void Tap(const Vector2& from, const Vector2& to) {
        // Shares are scaled to pixels here, so the zones under test do not depend on the screen's
        // size. The frames between down, move and up let a component see where the finger began as
        // well as where it ended.
        const Vector2 screen = Screen::Size();
        Input::Feed::FingerDown(0, from * screen);
        RunFrames(1);
        Input::Feed::FingerMove(0, to * screen);
        RunFrames(1);
        Input::Feed::FingerUp(0);
        RunFrames(2);
    }

    SceneObject& panel = SceneObject::Create("Panel");
};

TEST_F(PlaytestUtilitiesTest, ATopCentreTapCountsOnlyWhenItBeginsAndEndsInTheZone) {
    auto& disabler = SceneObject::Create("Disabler").AddComponent<CornerClickDisabler>();
    disabler.affectedGameObjects = {panel};
    RunFrames(1);
    EXPECT_TRUE(panel.IsActiveSelf());
    // One row counts; each of the others breaks one condition: the tap ends below the zone, begins
    // below it, or lies too far to the left at 0.3 of the width.
    for (const auto& [from, to, hides] : std::to_array<std::tuple<Vector2, Vector2, bool>>({
             {{0.5f, 0.95f}, {0.45f, 0.97f}, true},
             {{0.5f, 0.95f}, {0.5f, 0.5f}, false},
             {{0.5f, 0.5f}, {0.5f, 0.95f}, false},
             {{0.3f, 0.95f}, {0.3f, 0.95f}, false},
         })) {
        // Both the panel and the disabler's own flag are set again, so a row does not depend on
        // what the tap before it switched. The last row hides nothing, which leaves the panel
        // visible for the two-finger check below.
        panel.SetActive(true);
        disabler.active = true;
        Tap(from, to);
        EXPECT_EQ(panel.IsActiveSelf(), !hides) << from.x << "," << from.y << " to " << to.x << "," << to.y;
    }

    // With a second finger down, no tap counts.
    const Vector2 screen = Screen::Size();
    // Finger 1 stays down while Tap moves finger 0 through a spot that counted when it was alone.
    Input::Feed::FingerDown(1, Vector2(0.1f, 0.1f) * screen);
    Tap({0.5f, 0.95f}, {0.5f, 0.95f});
    EXPECT_TRUE(panel.IsActiveSelf());
}

TEST_F(PlaytestUtilitiesTest, ACornerTapHidesTheItemsAndEverySecondSwitchesTheShadows) {
    auto& light = SceneObject::Create("Sun").AddComponent<Light>();
    light.shadows = false;
    auto& disabler = SceneObject::Create("Disabler").AddComponent<DebugDisabler>();
    disabler.itemsToDisable = {panel};
    RunFrames(1);
    // The light was created with its shadows off, so the disabler itself turned them on in its
    // first frame. The taps below start from that state.
    EXPECT_TRUE(light.shadows);
    Tap({0.2f, 0.1f}, {0.2f, 0.1f});  // on the corner's edge, which is not in it
    EXPECT_TRUE(panel.IsActiveSelf());
    Tap({0.1f, 0.1f}, {0.1f, 0.1f});
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_TRUE(light.shadows);
    // The second counted tap brings the panel back and turns the shadows off; the first one left
    // them on.
    Tap({0.1f, 0.1f}, {0.1f, 0.1f});
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_FALSE(light.shadows);
}

TEST_F(PlaytestUtilitiesTest, TheSimulatedClockMovesByWholeMilliseconds) {
    const DateTime start = DateTime::From({.year = 2027, .month = 1, .day = 15});
    TimeHack::Init(start);
    TimeHack::AdvanceTime(1.5);
    EXPECT_EQ((TimeHack::SimulatedNow() - start).ticks, 1500 * (TimeSpan::ticksPerSecond / 1000));
    // 0.0004 s is 0.4 ms, less than one whole millisecond, so the clock stays at 1500 ms.
    TimeHack::AdvanceTime(0.0004);
    EXPECT_EQ((TimeHack::SimulatedNow() - start).ticks, 1500 * (TimeSpan::ticksPerSecond / 1000));
}

TEST_F(PlaytestUtilitiesTest, AFollowerTakesOnlyTheTargetsPositionAndAnAnchorTurnsWithItsCentre) {
    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition({1, 2, 3});
    target.GetTransform().SetEulerAngles({0, 90, 0});
    auto& follower = SceneObject::Create("Follower").AddComponent<TransformSynchronizer>();
    follower.target = target.GetTransform();
    RunFrames(1);
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Vector3(1, 2, 3), 1e-5f));
    EXPECT_THAT(follower.GetTransform().Forward(), IsNear(Math::forward, 1e-5f));

    using Vessa::AnchoringSurface;
    // The anchor runs from 0 to 1 over the rectangle, with 0.5 at the centre: (1 - 0.5) * 4 = 2
    // across and (1 - 0.5) * 2 = 1 up.
    EXPECT_THAT(AnchoringSurface::GetRectangularAnchoringPoint({1, 1}, OrientedPoint::zero, 4, 2).position,
                IsNear(Vector3(2, 1, 0), 1e-5f));
    const OrientedPoint turned({0, 0, 5}, Math::AngleAxis(90.0f, Math::up));
    // Anchor (0, 0.5) gives the local offset (-2, 0, 0). A quarter turn about the up axis makes
    // that (0, 0, 2), and the centre at z = 5 brings it to z = 7.
    const OrientedPoint corner = AnchoringSurface::GetRectangularAnchoringPoint({0, 0.5f}, turned, 4, 2);
    EXPECT_THAT(corner.position, IsNear(Vector3(0, 0, 7), 1e-4f));
    EXPECT_EQ(corner.rotation, turned.rotation);
    EXPECT_THAT(AnchoringSurface::GetRectangularAnchoringPoint({0.5f, 0.5f}, turned, 4, 2).position,
                IsNear(turned.position, 1e-5f));
}

}  // namespace
