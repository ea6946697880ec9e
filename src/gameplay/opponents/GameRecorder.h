#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "progress/recordings/GameRecord.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// Samples the player's ball into a run record once a physics step while a run is recorded: its position every 5
/// steps, its spin and the ground under it every 20, all to the millimetre. It keeps one record while the game runs and
/// empties it at each reset, so whoever keeps a run beyond the next start copies or encodes it first. It writes no
/// header: the state that stores the run does.
class GameRecorder final : public Engine::Component {
public:
    static constexpr int positionRezolution = 5;
    static constexpr int positionPrecision = 3;
    static constexpr int angularVelocityRezolution = 20;
    static constexpr int angularVelocityPrecision = 3;
    static constexpr int groundNormalRezolution = 20;
    static constexpr int groundNormalPrecision = 3;

    static inline Engine::Ref<GameRecorder> instance;

    /// The one recorder, on an object "GameRecorder" made at the first call.
    static GameRecorder& Init();

    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) { vessaTarget = target; }
    /// Stops, empties the record's samples and sets its sampling.
    void ResetRecording();
    void StartRecording();
    // These two act only once a step has been sampled.
    void PauseRecording();
    void ContinueRecording();

    /// Always the same object.
    [[nodiscard]] GameRecord& GetGameRecord();
    [[nodiscard]] bool IsRecording() const { return recording; }
    [[nodiscard]] bool HasRecording() const { return currentFrame > 0; }
    [[nodiscard]] int GetRecordedFramesCount() const { return currentFrame; }

private:
    void FixedUpdate() override;

    Engine::Ref<Shared::VessaTarget> vessaTarget;
    std::unique_ptr<GameRecord> gameRecord;
    bool recording = false;
    int currentFrame = 0;
};

}  // namespace Vessa
