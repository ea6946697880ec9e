/*
 * Plays the pachinko board under simulated physics and checks its ball, its moving parts and the
 * cutter that slices meshes. The board fixture makes the machine from its prefab and records,
 * through the board's events, which target was reached and how often each prize was struck. A drop
 * goes in a fixed order: set the swing, prepare the balls, let them go, then run time until a
 * target is reported. The ball test does without physics steps and hands contacts straight to the
 * ball, so that counts and speeds can be checked exactly.
 */
#include <array>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/game/Layers.h"
#include "gameplay/machines/MeshSplitter.h"
#include "gameplay/machines/pachinko/PachinkoBall.h"
#include "gameplay/machines/pachinko/PachinkoBehaviour.h"
#include "gameplay/machines/pachinko/PachinkoMachine.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

class PachinkoBoardTest : public EngineTest {
protected:
    PachinkoBoardTest()
        : machine(*Instantiate("Prefabs/_Level/PachinkoMachine").GetComponent<PachinkoMachine>()),
          board(*machine.Board()) {
        // Layers are set and a frame has run before the physical board is switched on; the
        // handlers are added last, ahead of the first drop.
        board.SetupLayers();
        RunFrames(1);
        board.SetActivePhysicalBoard(true);
        board.OnTargetReached.Add(*this, [this](int target) { landed = target; });
        board.OnPrizeHit.Add(*this, [this](int prize) { ++prizeHits[static_cast<std::size_t>(prize)]; });
    }

    /// Drops one ball from where the swing stands at `value`, and waits for its target.
    int DropFrom(float value) {
        // Cleared first, or the wait below would end at once on the previous ball's target. If 20
        // seconds pass without a landing it is still -1, which callers must check before using it
        // as an index.
        landed = -1;
        board.SetHorizontalMoveValue(value);
        board.PrepareToDrop(1);
        board.DropBalls();
        RunUntil([this] { return landed >= 0; }, 20.0f);
        return landed;
    }

    // Declared before board on purpose: members are initialised in the order of declaration, and
    // board is fetched from machine.
    PachinkoMachine& machine;
    PachinkoBehaviour& board;
    int landed = -1;
    std::array<int, 2> prizeHits{};
};

// The player taps at any moment of the swing, which dwells at its ends: each target, and each prize, must still come
// up often enough to play for.
TEST_F(PachinkoBoardTest, ManyBallsFromAnyMomentOfTheSwingReachEveryTargetAndStrikeBothPrizes) {
    constexpr int balls = 200;
    // A fixed seed, so the same 200 moments are drawn on each run.
    RandomGenerator random(11);
    std::array<int, 5> targets{};
    for (int i = 0; i < balls; ++i) {
        // A uniform moment of the swing, not a uniform place: 0 gives -1, 0.5 gives 0 and 1 gives
        // 1. Half of the draws fall beyond 0.71 on one side or the other, which is the dwelling at
        // the ends.
        const float value = -std::cos(Math::pi * random.Value());
        const int target = DropFrom(value);
        ASSERT_GE(target, 0) << "ball " << i << " from " << value << " never landed";
        ++targets[static_cast<std::size_t>(target)];
        // The ball that landed must be off the board, so the next one falls alone.
        ASSERT_TRUE(board.Dropping().empty());
    }
    std::printf("pachinko spread of %d balls: targets %d %d %d %d %d, prize hits %d %d\n", balls, targets[0],
                targets[1], targets[2], targets[3], targets[4], prizeHits[0], prizeHits[1]);
    // At least 10 of the 200 balls in each target; the middle one must also stay below 66.
    for (const int count : targets) EXPECT_GE(count, balls / 20);
    // The middle pays the most and is the hardest to hit, but not out of reach.
    EXPECT_LT(targets[2], balls / 3);
    // At least 20 strikes for each prize. A ball may strike on its way to any target, so these are
    // counted apart from the landings.
    for (const int hits : prizeHits) EXPECT_GE(hits, balls / 10);
}

TEST_F(PachinkoBoardTest, TheWaitingRowSwingsBetweenTheWallsAndTheBallsAreSpacedByTheirSize) {
    board.xLimit = 2.5f;
    board.SetHorizontalMoveValue(1.0f);
    board.PrepareToDrop(3);
    ASSERT_EQ(board.ReadyToDrop().size(), 3u);
    const float size = board.ReadyToDrop()[0]->GetSize();
    ASSERT_FLOAT_EQ(size, 0.5f);
    // Balls of 0.5 stand 0.525 apart, 5% more than their size. At value 1 the row of three, 1.575
    // wide, touches the limit: its middle is at 2.5 - 0.7875 = 1.7125, and the others are 0.525 to
    // either side.
    const std::array expected{1.1875f, 1.7125f, 2.2375f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(board.ReadyToDrop()[i]->GetTransform().LocalPosition().x, expected[i], 1e-4f);
    }
    // Preparing none clears the row that was waiting.
    board.PrepareToDrop(0);
    EXPECT_TRUE(board.ReadyToDrop().empty());
}

TEST_F(PachinkoBoardTest, TheProgressStripAndTheHammerFollowTheirValues) {
    const std::pair<float, float> offsets[] = {
        {-1.0f, 0.35f}, {0.0f, 0.35f}, {0.5f, 0.56f}, {1.0f, 0.77f}, {2.0f, 0.77f}};
    for (const auto& [value, offset] : offsets) {
        // With so short a time the offset is there without a frame being run. Values are held
        // between 0 and 1 and mapped to 0.35 + 0.42 × value: 0.5 gives 0.56.
        board.SetProgress(value, 0.0005f, 1.0f, false);
        EXPECT_NEAR(board.ProgressOffset().x, offset, 1e-5f) << value;
    }
    board.SetProgress(1.0f, 0.4f, 1.0f, true);
    // The loop left the strip at 0.77, so being at 0.35 shows that this form starts over from the
    // empty end before it moves.
    EXPECT_NEAR(board.ProgressOffset().x, 0.35f, 1e-5f);
    RunSeconds(1.5f);
    EXPECT_NEAR(board.ProgressOffset().x, 0.77f, 1e-4f);

    // The stepped form blends between the marked offsets of its tenth.
    const std::pair<float, float> stepped[] = {{0.0f, 0.35f}, {0.05f, 0.37f}, {0.25f, 0.453f}, {0.95f, 0.7485f},
                                               {1.0f, 0.77f}, {-0.5f, 0.35f}, {1.5f, 0.77f}};
    // The marks are not evenly spaced, so results differ slightly from the plain form: 0.25 gives
    // 0.453, where 0.35 + 0.42 × 0.25 would be 0.455. Values outside 0 to 1 are held at the ends
    // here too.
    for (const auto& [value, offset] : stepped) {
        board.SetProgress_Discrete(value);
        EXPECT_NEAR(board.ProgressOffset().x, offset, 1e-5f) << value;
    }

    board.SetHammerSwing(0.5f);
    EXPECT_NEAR(board.Hammer()->LocalEulerAngles().z, 32.5f, 1e-3f);
    EXPECT_THAT(board.Hammer()->LocalPosition(), IsNear(Vector3(0.5f, 0.25f, 0.0f), 1e-5f));
    board.SetHammerSwing(1.7f);
    EXPECT_FLOAT_EQ(board.CurrentHammerSwingValue(), 1.7f);
    // Euler angles may come back as 290 instead of -70. Adding 70 and taking the remainder by 360
    // gives 0 for both.
    EXPECT_NEAR(std::remainder(board.Hammer()->LocalEulerAngles().z + 70.0f, 360.0f), 0.0f, 1e-3f);
}

class PachinkoBallTest : public EngineTest {};

TEST_F(PachinkoBallTest, ABallRattlingBetweenTwoPiecesIsDampedAndAtLengthKickedAside) {
    SceneObject& root = Build(R"({"children": [
        {"name": "Ball", "Rigidbody": {"useGravity": false}, "SphereCollider": {"radius": 0.25},
         "PachinkoBall": {"theRigidbody": ".", "theCollider": "."}},
        {"name": "A", "position": [5, 0, 0], "SphereCollider": {}},
        {"name": "B", "position": [-5, 0, 0], "SphereCollider": {}},
        {"name": "C", "position": [0, 5, 0], "SphereCollider": {}}]})");
    PachinkoBall& ball = *root.GetTransform().Find("Ball")->Object().GetComponent<PachinkoBall>();
    // Builds a contact with nothing but its collider filled in and passes it to the ball directly.
    // No frame is run in this test, so any change of speed comes from HandleContact.
    const auto touch = [&](std::string_view name) {
        Collision collision;
        collision.collider = root.GetTransform().Find(name)->Object().GetComponent<Collider>();
        ball.HandleContact(collision);
    };
    int others = 0;
    PachinkoBall::OnHitOther.Add(*this, [&](PachinkoBall&, const Collision&) { ++others; });
    ball.theRigidbody->SetVelocity({0, -3, 0});
    // The first two touches merely make A and B the pair; the count starts when one of them is met
    // again.
    touch("A"), touch("B");
    EXPECT_EQ(ball.SameCollidersHit(), 0);
    EXPECT_NEAR(ball.theRigidbody->Velocity().y, -3.0f, 1e-5f);
    touch("A");
    EXPECT_EQ(ball.SameCollidersHit(), 1);
    // A counted touch keeps 0.666 of the speed: -3 becomes about -2.
    EXPECT_NEAR(ball.theRigidbody->Velocity().y, -3.0f * 0.666f, 1e-4f);
    // Nine touches, beginning and ending with B. The next one is B again, so a repeat of the very
    // last piece counts just like a change between the two.
    for (int i = 0; i < 9; ++i) touch(i % 2 == 0 ? "B" : "A");
    EXPECT_EQ(ball.SameCollidersHit(), 10);
    touch("B");  // the eleventh: a kick along +x, and the count starts again
    EXPECT_EQ(ball.SameCollidersHit(), 0);
    // A piece from outside the pair does not count as rattling.
    touch("C");
    EXPECT_EQ(ball.SameCollidersHit(), 0);
    // Each touch is reported, whether it damps, kicks or does neither: 2 + 1 + 9 + 1 + 1 = 14.
    EXPECT_EQ(others, 14);
}

TEST(MeshSplitterTest, APlaneCutsAMeshIntoTwoShellsThatShareItsSurface) {
    const std::shared_ptr<Mesh> cube = Mesh::Cube();
    const auto [front, back] = MeshSplitter::Slice(*cube, {Math::zero, Math::up});
    ASSERT_TRUE(front && back);
    // The front shell is the one on the side the normal points to. The small tolerance is for
    // vertices made on the cut itself.
    for (const Vector3& p : front->Read().positions) EXPECT_GE(p.y, -1e-5f);
    for (const Vector3& p : back->Read().positions) EXPECT_LE(p.y, 1e-5f);
    // A plane that passes below the cube leaves it all in front, and the back is null rather than
    // an empty mesh.
    const auto [whole, nothing] = MeshSplitter::Slice(*cube, {Vector3(0, -2, 0), Math::up});
    EXPECT_TRUE(whole);
    EXPECT_FALSE(nothing);
    const std::array<CuttingPlane, 3> planes{
        {{Math::zero, Math::up}, {Math::zero, Math::right}, {Math::zero, Math::forward}}};
    // Three planes at right angles through the middle halve the pieces in turn: 2 × 2 × 2 = 8.
    EXPECT_EQ(MeshSplitter::Split(*cube, planes).size(), 8u);
}

}  // namespace
}  // namespace Vessa
