/*
 * Follows the coins that fly from a source to a target on a canvas: how many set out, where they
 * land, when the flight switches itself off and which target it is left with. Show takes a whole
 * number as a count and a float as seconds of emission.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"
#include "ui/rewards/HomingParticles.h"

using namespace Engine;
using namespace Vessa;

namespace {

// The members are built in the order of their declaration, and `root` has to stay first because
// the others are looked up in it. The time scale is stopped for every test here, so whatever moves
// does so on unscaled time.
class FlightTest : public EngineTest {
protected:
    FlightTest() { Time::SetTimeScale(0.0f); }

    SceneObject& root = Build(R"({"Canvas": {}, "children": [
        {"name": "Source", "RectTransform": {"position": [-300, -600], "size": 100}},
        {"name": "Target", "RectTransform": {"position": [300, 800], "size": 100}},
        {"name": "Flight", "use": "UI/Widgets/Flight", "ParticleSystem": {"lifetime": 2, "rate": 30},
         "CoinParticles": {"source": "Source", "target": "Target"}}]})");
    CoinParticles& flight = *root.GetComponentInChildren<CoinParticles>(true);
    ParticleSystem& particles = *flight.GetComponent<ParticleSystem>();
    RectTransform& target = RectTransform::Of(root.GetTransform().FindDescendant("Target")->Object());
};

}  // namespace

TEST_F(FlightTest, ACountedFlightSendsOneFewerAndEveryOneLandsOnItsTargetWhereverItMoved) {
    flight.Show(10);
    int most = 0;
    for (int frame = 0; frame < 30; ++frame, RunFrames()) most = std::max(most, particles.ParticleCount());
    EXPECT_EQ(most, 9);

    target.SetAnchoredPosition({0, 0});
    RunSeconds(1.48f);
    // Particle positions are relative to the flight, so the target's centre is brought into the
    // same space.
    const Vector3 goal = flight.GetTransform().InverseTransformPoint(target.WorldCenter());
    int landed = 0;
    for (const Particle& particle : particles.Particles()) {
        if (particle.Age() < 0.98f) continue;
        EXPECT_THAT(particle.position, IsNear(goal, 1.0f));
        ++landed;
    }
    // Without this the loop would also pass if no particle had been old enough to compare.
    EXPECT_GT(landed, 0);

    RunSeconds(0.5f);
    EXPECT_FALSE(flight.Object().IsActiveSelf());
}

TEST_F(FlightTest, ATimedFlightStopsEmittingOnTimeWhileTheGameIsPaused) {
    flight.Show(1.0f);
    RunSeconds(0.9f);
    EXPECT_TRUE(particles.IsEmitting());
    RunSeconds(0.2f);
    EXPECT_FALSE(particles.IsEmitting());
    // A second at 30 a second gives about 30 particles, and with a lifetime of 2 s none has died
    // yet.
    EXPECT_GT(particles.ParticleCount(), 20);
}

TEST_F(FlightTest, WithoutASourceNothingFlies) {
    flight.source = nullptr;
    flight.Show(10);
    EXPECT_FALSE(flight.Object().IsActiveSelf());
}

TEST_F(FlightTest, AFlightSetsOffFromWhereItsSourceIsLaidOut) {
    RectTransform& source = RectTransform::Of(root.GetTransform().FindDescendant("Source")->Object());
    flight.Show(5);
    // The source moves after Show but before the next frame, so a start point fixed within Show
    // would be the old one.
    source.SetAnchoredPosition({200, 100});
    RunFrames();
    EXPECT_THAT(flight.GetTransform().Position(), IsNear(source.WorldCenter(), 0.01f));
}

TEST_F(FlightTest, ARedirectedFlightLandsWhereItWasSentAndTheNextGoesToItsOwnTarget) {
    RectTransform& elsewhere = RectTransform::Of(root.GetTransform().FindDescendant("Source")->Object());
    flight.Redirect(&elsewhere);
    flight.Show(3);
    EXPECT_EQ(flight.target.Get(), &elsewhere);
    RunSeconds(3.0f);
    EXPECT_FALSE(flight.Object().IsActiveSelf());
    // A redirection lasts for one flight: the own target is back once the flight has ended, or as
    // soon as it is hidden at once.
    EXPECT_EQ(flight.target.Get(), &target);
    // Called off at once, too.
    flight.Redirect(&elsewhere);
    flight.Show(3);
    flight.Hide(true);
    EXPECT_EQ(flight.target.Get(), &target);
}
