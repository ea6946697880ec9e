#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"
#include "foundation/math/OrientedPoint.h"
#include "progress/recordings/GameRecord.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class PhysicalGhost;
class VisualSphereGameController;
class VisualSphereView;

/// Replays run records as ghost balls, all on one step counter. Each ghost has a ball state that follows its record
/// every physics step, a ball view drawn from that state, and, when it must touch the course, a physical ghost.
class GameRecordPlayer final : public Engine::Component {
public:
    /// Steps before its end at which a record is announced as about to finish.
    static constexpr int willFinishPlayingFixedFrames = 18;

    struct Record {
        std::shared_ptr<const GameRecord> gameRecord;
        /// The run ended at the finish gate: the ghost plays the finish at its end.
        bool finishReached = false;
        Engine::Ref<Shared::VessaTarget> vessaTarget;
        Engine::Ref<VisualSphereGameController> visualSphere;
        Engine::Ref<PhysicalGhost> physicalGhost;
        bool finishedPlaying = false;
        /// Positions x their rezolution.
        int fixedFramesCount = 0;
        int lastRespawnFrame = -1;
    };

    static inline Engine::Ref<GameRecordPlayer> instance;

    /// The one player, on an object "GameRecordPlayer" made at the first call.
    static GameRecordPlayer& Init();

    Engine::Event<> OnStartedPlaying;
    /// The index of the record in load order.
    Engine::Event<int> OnWillFinishPlaying;

    void SetFinishPoint(const OrientedPoint& point) { finishPoint = point; }
    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) { playerVessaTarget = target; }

    /// The ghost's ball state, standing at the record's start and hidden until the next start; nothing for a missing
    /// or invalid record.
    Engine::Ref<Shared::VessaTarget> LoadGameRecord(std::shared_ptr<const GameRecord> gameRecord, bool finishReached,
                                                    VessaSphereModels model, bool isPhysical,
                                                    const std::string& playerName, bool inRace = false);
    /// The same for a race participant, with its ball view.
    void LoadGameRecordInRace(std::shared_ptr<const GameRecord> gameRecord, Engine::Ref<Shared::VessaTarget>& target,
                              Engine::Ref<VisualSphereView>& visualSphereView, bool finishReached,
                              VessaSphereModels model, bool isPhysical, const std::string& playerName);

    /// Shows the ghosts and plays them from step 0.
    void StartPlaying();
    /// Hides them; the records stay.
    void StopPlaying();
    void PausePlaying() { playing = false; }
    void ContinuePlaying() { playing = true; }
    void UnloadGameRecords();

    [[nodiscard]] bool IsPlaying() const { return playing; }
    /// True when none is loaded.
    [[nodiscard]] bool IsFinishedPlaying() const;
    [[nodiscard]] int RecordsCount() const { return recordsCount; }
    [[nodiscard]] const std::vector<Record>& Records() const { return records; }
    [[nodiscard]] int CurrentFrame() const { return currentFrame; }

    /// Jumps every ghost to a share of the first record, 0..1, for the developers' scrub bar.
    static void Debug_SetPosition(float t);
    static float Debug_GetPosition();

    /// Puts a ghost's ball state where its record has it at physics step `frame`, marking a jump in the record.
    static void UpdateVessaTarget(Record& record, int frame);

private:
    Engine::Ref<Shared::VessaTarget> Load(std::shared_ptr<const GameRecord> gameRecord, bool finishReached,
                                          VessaSphereModels model, bool isPhysical, const std::string& playerName,
                                          bool inRace, Engine::Ref<VisualSphereView>* view);
    void FixedUpdate() override;

    bool playing = false;
    int currentFrame = 0;
    Engine::Ref<Shared::VessaTarget> playerVessaTarget;
    OrientedPoint finishPoint;
    int recordsCount = 0;
    std::vector<Record> records;
};

}  // namespace Vessa
