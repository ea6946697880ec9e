/*
 * Loads run records as ghosts and replays them in step. Load builds a hidden ball state, an
 * optional physical body and a ball view for each record; StartPlaying shows them and resets the
 * shared counter. From then on FixedUpdate hands the counter to UpdateVessaTarget, which rebuilds
 * each ball state from the samples, and raises the start and near-end events. A ghost past its end
 * holds its last state while the counter runs on for the others, until StopPlaying hides them or
 * UnloadGameRecords destroys them.
 */
#include "gameplay/opponents/GameRecordPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/opponents/PhysicalGhost.h"

namespace Vessa {

REGISTER_COMPONENT(GameRecordPlayer);

namespace {

/// Records count in steps of 1/60 s whatever the time scale was.
constexpr float stepLength = 1.0f / static_cast<float>(Engine::Time::stepsPerSecond);

/// A channel at step `frame`: between the two samples around it, except in the interval of a jump, where it is the
/// sample after the jump; from the last sample on, `beyond` or the last sample.
Vector3 Sample(const std::vector<Vector3>& samples, int rezolution, int frame, int lastRespawnFrame,
               const Vector3* beyond) {
    if (samples.empty()) return {};
    const int i = frame / rezolution;
    // This test also guarantees that the sample at + 1 read below exists.
    if (i >= static_cast<int>(samples.size()) - 1) return beyond ? *beyond : samples.back();
    const auto at = static_cast<std::size_t>(i);
    // The check for a negative frame matters: -1 divided by a rezolution above 1 truncates to 0
    // and would pass for a jump in the first interval. Dividing by the channel's own rezolution
    // finds the jump in channels sampled at another rate.
    if (lastRespawnFrame >= 0 && lastRespawnFrame / rezolution == i) return samples[at + 1];
    // With a rezolution of 4, frame 10 falls in interval 2 at t 0.5, halfway between samples 2 and
    // 3.
    const float t = static_cast<float>(frame % rezolution) / static_cast<float>(rezolution);
    return Math::Lerp(samples[at], samples[at + 1], t);
}

}  // namespace

GameRecordPlayer& GameRecordPlayer::Init() {
    if (!instance) instance = Engine::SceneObject::Create("GameRecordPlayer").AddComponent<GameRecordPlayer>();
    return *instance;
}

// Depends on the step number and the record's samples, apart from the remembered jump frame, so
// the same step can be applied twice, as happens with step 0 in Load and again at the start of
// play.
void GameRecordPlayer::UpdateVessaTarget(Record& record, int frame) {
    const GameRecord& gameRecord = *record.gameRecord;
    Shared::VessaTarget& target = *record.vessaTarget;
    const std::vector<Vector3>& positions = gameRecord.positions;
    const int count = static_cast<int>(positions.size());
    const int rp = gameRecord.positionRezolution;

    // Jumps are looked for where a position interval begins, and before the sampling below, so
    // that the whole interval already shows the ball at its destination instead of sliding it
    // across.
    if (frame % rp == 0 && frame / rp < count - 1) {
        const auto i = static_cast<std::size_t>(frame / rp);
        // The farthest a ball could get in one interval at twice the speed limit. With a
        // rezolution of 4 the interval lasts 4/60 s; a longer move counts as a respawn.
        const float reach = GameConfig::VELOCITY_LIMIT * 2.0f * stepLength * static_cast<float>(rp);
        if (Math::SqrLength(positions[i + 1] - positions[i]) > reach * reach) {
            record.lastRespawnFrame = frame;
            if (record.physicalGhost) record.physicalGhost->Respawned();
        }
    }

    const Vector3 zero{};
    target.position = Sample(positions, rp, frame, record.lastRespawnFrame, nullptr);
    // Past its last sample the spin becomes zero, while position and ground normal hold their last
    // value, so the ghost comes to rest.
    target.angularVelocity = Sample(gameRecord.angularVelocities, gameRecord.angularVelocityRezolution, frame,
                                    record.lastRespawnFrame, &zero);
    target.groundNormal =
        Sample(gameRecord.groundNormals, gameRecord.groundNormalRezolution, frame, record.lastRespawnFrame, nullptr);

    // A record of a single position has no second sample to measure a speed by.
    Vector3 velocity{};
    if (frame > 0 && count >= 2) {
        // Rounding up picks the interval the frame lies in, or the one just finished when it is
        // exactly on a sample: with a rezolution of 4, frame 10 uses samples 2 and 3, frame 8 uses
        // 1 and 2. The clamp keeps the last interval in use after the end.
        const int k =
            std::clamp(static_cast<int>(std::ceil(static_cast<float>(frame) / static_cast<float>(rp))), 1, count - 1);
        // A move of 0.5 m over 4 steps gives 0.5 / (4/60) = 7.5 m/s.
        velocity = (positions[static_cast<std::size_t>(k)] - positions[static_cast<std::size_t>(k - 1)]) /
                   (stepLength * static_cast<float>(rp));
    }
    target.velocity = velocity;
    target.relativeVelocity = velocity;
    const float squared = Math::SqrLength(velocity);
    // A ball at rest has no direction, so forward stands in and the division by zero is avoided.
    target.heading = squared < 1e-10f ? Math::forward : velocity / std::sqrt(squared);
    target.headingDirection = 1;
    target.velocityMagnitude = std::sqrt(squared);
    target.relativeVelocityMagnitude = target.velocityMagnitude;
    target.velocityHorizontalSqrMagnitude = velocity.x * velocity.x + velocity.z * velocity.z;
}

Engine::Ref<Shared::VessaTarget> GameRecordPlayer::Load(std::shared_ptr<const GameRecord> gameRecord,
                                                        bool finishReached, VessaSphereModels model, bool isPhysical,
                                                        const std::string& playerName, bool inRace,
                                                        Engine::Ref<VisualSphereView>* viewOut) {
    // Refusing empty position lists here lets the rest of the class count on at least one sample.
    if (!gameRecord || !gameRecord->isValid || gameRecord->positions.empty()) return {};
    Engine::SceneObject& object = Engine::SceneObject::Create("[Ghost][VessaTarget] " + Engine::EnumName(model));
    auto& target = object.AddComponent<Shared::VessaTarget>();
    target.playerName = playerName;
    object.SetActive(false);
    // A race participant is one before its body exists, so that whatever the body meets sees it racing.
    if (inRace) target.inRace = true;

    Record record;
    // The parameter is empty after this move, so everything below reads the record through
    // record.gameRecord.
    record.gameRecord = std::move(gameRecord);
    record.finishReached = finishReached;
    record.vessaTarget = target;
    // 100 positions at a rezolution of 4 make 400 steps, although the last sample is already
    // reached at step 396.
    record.fixedFramesCount =
        static_cast<int>(record.gameRecord->positions.size()) * record.gameRecord->positionRezolution;
    // Places the ball state at the record's start before a physical ghost is created from it.
    UpdateVessaTarget(record, 0);
    if (isPhysical) record.physicalGhost = PhysicalGhost::Create(target, Engine::EnumName(model));

    if (const Engine::Ref<VisualSphereView> view = SphereManager::CreateVisualSphere(model, playerName)) {
        view->LoadVisuals();
        record.visualSphere = SphereManager::PrepareForGame(*view);
        if (record.visualSphere) {
            record.visualSphere->SetVessaTarget(target);
            record.visualSphere->Object().SetActive(false);
        }
        if (viewOut) *viewOut = view;
    }
    // The place in this list is the index that OnWillFinishPlaying later reports.
    records.push_back(std::move(record));
    ++recordsCount;
    return target;
}

Engine::Ref<Shared::VessaTarget> GameRecordPlayer::LoadGameRecord(std::shared_ptr<const GameRecord> gameRecord,
                                                                  bool finishReached, VessaSphereModels model,
                                                                  bool isPhysical, const std::string& playerName,
                                                                  bool inRace) {
    return Load(std::move(gameRecord), finishReached, model, isPhysical, playerName, inRace, nullptr);
}

void GameRecordPlayer::LoadGameRecordInRace(std::shared_ptr<const GameRecord> gameRecord,
                                            Engine::Ref<Shared::VessaTarget>& target,
                                            Engine::Ref<VisualSphereView>& visualSphereView, bool finishReached,
                                            VessaSphereModels model, bool isPhysical, const std::string& playerName) {
    // Load fills the view when one is created, so clearing it first keeps a failed load from
    // leaving an earlier ghost's view in the caller's hands.
    visualSphereView = {};
    target = Load(std::move(gameRecord), finishReached, model, isPhysical, playerName, true, &visualSphereView);
}

void GameRecordPlayer::StartPlaying() {
    if (records.empty()) return;
    for (Record& record : records) {
        if (record.vessaTarget) record.vessaTarget->Object().SetActive(true);
        if (record.visualSphere) {
            record.visualSphere->Object().SetActive(true);
            record.visualSphere->StopAnimations();
        }
        record.finishedPlaying = false;
    }
    // The ghosts are put at their first samples by the next FixedUpdate, not here.
    currentFrame = 0;
    playing = true;
}

void GameRecordPlayer::StopPlaying() {
    if (records.empty()) return;
    for (Record& record : records) {
        if (record.vessaTarget) record.vessaTarget->Object().SetActive(false);
        if (record.visualSphere) record.visualSphere->Object().SetActive(false);
    }
    // The counter keeps its value, but StartPlaying sets it back to 0; PausePlaying is the way to
    // halt and later resume at the same step.
    playing = false;
}

void GameRecordPlayer::UnloadGameRecords() {
    StopPlaying();
    for (Record& record : records) {
        if (record.vessaTarget) Engine::Destroy(record.vessaTarget->Object());
        if (record.visualSphere) {
            // The view sits on the same object as the ball controller, so it has to release its
            // visual before that object is destroyed.
            if (const auto view = record.visualSphere->GetComponent<VisualSphereView>()) view->ReleaseVisual();
            Engine::Destroy(record.visualSphere->Object());
        }
        if (record.physicalGhost) Engine::Destroy(record.physicalGhost->Object());
    }
    records.clear();
    recordsCount = 0;
    // StopPlaying returns early when nothing is loaded, so this also clears a flag set by
    // ContinuePlaying on an empty list.
    playing = false;
}

bool GameRecordPlayer::IsFinishedPlaying() const {
    return std::ranges::all_of(records, [](const Record& record) { return record.finishedPlaying; });
}

void GameRecordPlayer::FixedUpdate() {
    if (!playing || records.empty()) return;
    for (std::size_t index = 0; index < records.size(); ++index) {
        Record& record = records[index];
        if (!record.vessaTarget) continue;
        if (!record.finishedPlaying) {
            UpdateVessaTarget(record, currentFrame);
            const GameRecord& gameRecord = *record.gameRecord;
            if (currentFrame / gameRecord.positionRezolution >= static_cast<int>(gameRecord.positions.size()) - 1) {
                record.finishedPlaying = true;
                // Uses the point given to SetFinishPoint, which therefore has to be set before the
                // first ghost finishes.
                if (record.finishReached && record.visualSphere) record.visualSphere->StartFinishAnimation(finishPoint);
            } else if (record.fixedFramesCount == currentFrame + willFinishPlayingFixedFrames) {
                OnWillFinishPlaying(static_cast<int>(index));
            }
        }
        // Runs for finished ghosts too, so a race participant's flag follows finishedPlaying on
        // every step and drops again after a restart.
        if (record.vessaTarget->inRace) record.vessaTarget->inRaceFinished = record.finishedPlaying;
    }
    // Raised after the loop, so listeners find the ghosts already placed at step 0.
    if (currentFrame == 0) OnStartedPlaying();
    ++currentFrame;
}

void GameRecordPlayer::Debug_SetPosition(float t) {
    if (!instance || !instance->playing || instance->records.empty()) return;
    // With a first record of 400 steps, 0.5 jumps to step 200. The counter is shared, so longer
    // and shorter records go to that same step, not to their own halves.
    instance->currentFrame = static_cast<int>(
        std::nearbyint(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(instance->records.front().fixedFramesCount)));
}

float GameRecordPlayer::Debug_GetPosition() {
    if (!instance || !instance->playing || instance->records.empty()) return 0.0f;
    // The steps go on counting after the record's end, where its ghost stands still.
    return std::min(1.0f, static_cast<float>(instance->currentFrame) /
                              static_cast<float>(instance->records.front().fixedFramesCount));
}

}  // namespace Vessa
