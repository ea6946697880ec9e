/*
 * Checks both halves of a ghost run: the recorder thins a ball's state at each step into samples,
 * and the player turns samples back into a state for a given step. Positions are sampled more
 * densely than spin and ground normal, and the record carries these spacings with it. Most
 * playback tests call UpdateVessaTarget with their own step numbers; the last one loads two ghosts
 * and lets real frames drive them.
 */
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/opponents/PhysicalGhost.h"
#include "support/EngineTest.h"

using Vessa::GameRecord;
using Vessa::GameRecorder;
using Vessa::GameRecordPlayer;
using Vessa::Shared::VessaTarget;

namespace {

// Spin and ground samples are 20 steps apart, so the two spins, 1 and 3 about z, show how far a
// blend has come: step 5 gives 1 + 2 x 5/20 = 1.5.
std::shared_ptr<GameRecord> Record(std::vector<Vector3> positions, int rezolution = 5) {
    auto record = std::make_shared<GameRecord>();
    record->positionRezolution = rezolution;
    record->angularVelocityRezolution = 20;
    record->groundNormalRezolution = 20;
    record->positions = std::move(positions);
    record->angularVelocities = {{0, 0, 1}, {0, 0, 3}};
    record->groundNormals = {{0, 1, 0}, {1, 0, 0}};
    return record;
}

class GhostPlaybackTest : public EngineTest {
protected:
    // Fills in just the record and a target of its own, which is enough for UpdateVessaTarget
    // without loading anything into a player.
    GameRecordPlayer::Record Ghost(std::shared_ptr<GameRecord> record) {
        GameRecordPlayer::Record ghost;
        ghost.gameRecord = std::move(record);
        ghost.vessaTarget = Engine::SceneObject::Create("ghost").AddComponent<VessaTarget>();
        return ghost;
    }
};

}  // namespace

TEST_F(GhostPlaybackTest, TheRecorderSamplesEveryFifthAndTwentiethStep) {
    GameRecorder& recorder = GameRecorder::Init();
    auto& target = Engine::SceneObject::Create("ball").AddComponent<VessaTarget>();
    recorder.SetVessaTarget(target);
    recorder.ResetRecording();
    recorder.PauseRecording();
    recorder.ContinueRecording();  // nothing sampled yet: a reset recorder stays stopped
    EXPECT_FALSE(recorder.IsRecording());

    // Held by reference through both recordings. StartRecording empties this same object, so code
    // that needs a run after the next start has to copy it first.
    const GameRecord& kept = recorder.GetGameRecord();
    recorder.StartRecording();
    // The steps are 0 to 14: positions are taken at 0, 5 and 10, while the 20-step samples are
    // taken at 0 alone. The state is set before the frame runs, so that the frame samples this
    // step's values.
    for (int step = 0; step < 15; ++step) {
        target.position = Vector3(0, 0, static_cast<float>(step));
        target.groundNormal = Math::up;
        RunFrames(1);
    }
    recorder.PauseRecording();
    EXPECT_EQ(recorder.GetRecordedFramesCount(), 15);
    EXPECT_EQ(kept.positions, (std::vector<Vector3>{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}));
    EXPECT_EQ(kept.angularVelocities.size(), 1u);
    EXPECT_EQ(kept.groundNormals, std::vector<Vector3>{Math::up});
    EXPECT_EQ(kept.positionRezolution, 5);
    EXPECT_EQ(kept.groundNormalRezolution, 20);
    RunFrames(3);
    EXPECT_EQ(recorder.GetRecordedFramesCount(), 15);

    // The next run refills the same record.
    recorder.StartRecording();
    EXPECT_TRUE(kept.positions.empty());
    EXPECT_EQ(&recorder.GetGameRecord(), &kept);
}

TEST_F(GhostPlaybackTest, AGhostMovesAFifthOfTheWayEachStepAndTakesItsSpeedFromTheSamples) {
    auto ghost = Ghost(Record({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}));
    for (int step = 0; step <= 5; ++step) {
        GameRecordPlayer::UpdateVessaTarget(ghost, step);
        EXPECT_THAT(ghost.vessaTarget->position, IsNear(Vector3(0, 0, static_cast<float>(step) / 5.0f), 1e-6f));
    }
    EXPECT_THAT(ghost.vessaTarget->velocity, IsNear(Vector3(0, 0, 12), 1e-4f));  // 1 m in 5 steps of 1/60 s
    EXPECT_FLOAT_EQ(ghost.vessaTarget->velocityHorizontalSqrMagnitude, 144.0f);
    EXPECT_THAT(ghost.vessaTarget->heading, IsNear(Vector3(0, 0, 1), 1e-6f));
    EXPECT_THAT(ghost.vessaTarget->angularVelocity, IsNear(Vector3(0, 0, 1.5f), 1e-6f));

    GameRecordPlayer::UpdateVessaTarget(ghost, 40);  // past the end: the last place, no spin
    EXPECT_EQ(ghost.vessaTarget->position, Vector3(0, 0, 2));
    EXPECT_EQ(ghost.vessaTarget->angularVelocity, Vector3(0, 0, 0));
    // Unlike the spin, the ground normal holds its last sample past the end; a zero vector would
    // give no direction for up.
    EXPECT_EQ(ghost.vessaTarget->groundNormal, Vector3(1, 0, 0));
}

TEST_F(GhostPlaybackTest, AJumpInTheRecordIsNotCrossedSmoothly) {
    auto ghost = Ghost(Record({{0, 0, 0}, {0, 0, 1}, {0, 0, 7}, {0, 0, 8}}));
    // Played in order from 0, because the ghost carries the jump along in lastRespawnFrame. From
    // step 5 it stands at the sample after the jump; a plain blend at step 9 would put it in
    // between, at 1 + 6 x 4/5 = 5.8.
    for (int step = 0; step < 10; ++step) GameRecordPlayer::UpdateVessaTarget(ghost, step);
    EXPECT_EQ(ghost.lastRespawnFrame, 5);  // 6 m between two samples is more than a ball rolls in 5 steps
    EXPECT_EQ(ghost.vessaTarget->position, Vector3(0, 0, 7));
    // The spin and the ground take their next sample for the 20 steps that hold the jump.
    EXPECT_EQ(ghost.vessaTarget->angularVelocity, Vector3(0, 0, 3));
    EXPECT_EQ(ghost.vessaTarget->groundNormal, Vector3(1, 0, 0));
    // Past the jump the blend is back: step 12 is 2/5 of the way from 7 at step 10 to 8 at step
    // 15.
    GameRecordPlayer::UpdateVessaTarget(ghost, 12);
    EXPECT_THAT(ghost.vessaTarget->position, IsNear(Vector3(0, 0, 7.4f), 1e-5f));
}

TEST_F(GhostPlaybackTest, ARecordOfOnePlaceHoldsStillAndFinishesAtOnce) {
    // With a single sample there is no second one to take a speed from, so the velocity is zero
    // and the heading falls back to forward.
    auto ghost = Ghost(Record({{1, 2, 3}}));
    GameRecordPlayer::UpdateVessaTarget(ghost, 7);
    EXPECT_EQ(ghost.vessaTarget->position, Vector3(1, 2, 3));
    EXPECT_EQ(ghost.vessaTarget->velocity, Vector3(0, 0, 0));
    EXPECT_EQ(ghost.vessaTarget->heading, Math::forward);
}

TEST_F(GhostPlaybackTest, GhostsPlayInLockStepAndAnnounceTheirEnd) {
    GameRecordPlayer& player = GameRecordPlayer::Init();
    EXPECT_TRUE(player.IsFinishedPlaying());
    player.StartPlaying();
    EXPECT_FALSE(player.IsPlaying());  // nothing loaded

    std::vector<Vector3> path;
    for (int i = 0; i < 10; ++i) path.emplace_back(0, 0, static_cast<float>(i));
    // A record that cannot be read is refused and takes no place in the list, so the longer ghost
    // below has index 0 and the shorter index 1.
    auto damaged = std::make_shared<GameRecord>(std::string_view("1#1#x"));
    EXPECT_FALSE(player.LoadGameRecord(damaged, false, Vessa::VessaSphereModels::Tarvik, false, "x"));
    const auto longer = player.LoadGameRecord(Record(path), true, Vessa::VessaSphereModels::Tarvik, false, "A", true);
    // Record took its own copy of the path, so the longer ghost keeps its ten samples.
    path.resize(4);
    const auto shorter = player.LoadGameRecord(Record(path), false, Vessa::VessaSphereModels::Tarvik, true, "B");
    ASSERT_TRUE(longer && shorter);
    EXPECT_FALSE(longer->Object().IsActiveSelf());
    ASSERT_TRUE(shorter->debugPhysicalGhost);

    std::vector<int> announced;
    int started = 0;
    player.OnWillFinishPlaying.Add(*this, [&](int index) { announced.push_back(index); });
    player.OnStartedPlaying.Add(*this, [&] { ++started; });
    player.StartPlaying();
    EXPECT_TRUE(longer->Object().IsActiveSelf());
    RunFrames(16);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(player.Records()[1].finishedPlaying);  // its last sample is step 15
    EXPECT_FALSE(player.IsFinishedPlaying());
    // With the 16 before, 46 frames cover steps 0 to 45, and the longer ghost's tenth sample lies
    // at 9 x 5 = 45.
    RunFrames(30);
    EXPECT_TRUE(player.IsFinishedPlaying());
    EXPECT_TRUE(longer->inRaceFinished);
    EXPECT_EQ(shorter->position, Vector3(0, 0, 3));  // the longer one plays the finish from its end
    // 18 steps before samples x rezolution: step 2 for the shorter, 32 for the longer.
    EXPECT_EQ(announced, (std::vector<int>{1, 0}));

    player.UnloadGameRecords();
    EXPECT_EQ(player.RecordsCount(), 0);
    // The count drops at once, but the ghost's object is given a frame to go before its reference
    // is expected to be empty.
    RunFrames(1);
    EXPECT_FALSE(longer);
}
