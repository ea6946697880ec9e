#pragma once

#include <vector>

#include "flow/modes/StateGameMode.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class VisualSphereView;

/// The race against recorded runs of the same track: the player's last runs there, filled up to ten with runs that
/// come with the game, played as ghost balls. Every ball shows its place above it. At the gate the player's run is
/// kept as a ghost for the next race, and the place pays. After a fall "TRY AGAIN" restarts the race from its start.
class StateGameRL final : public StateGameMode {
public:
    static constexpr int ghostsCount = 10;
    static constexpr int trackVersion = 1;
    static constexpr std::string_view trackPrefix = "race";

    struct RLParticipant {
        RLParticipant(Engine::Ref<Shared::VessaTarget> target, Engine::Ref<VisualSphereView> view)
            : VessaTarget(target), VisualSphereView(view) {}

        Engine::Ref<Shared::VessaTarget> VessaTarget;
        Engine::Ref<Vessa::VisualSphereView> VisualSphereView;
    };

    StateGameRL(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void Exit() override;
    void CurrentLevel_OnLoaded() override;
    void Reset() override;
    void PauseContinue(bool state) override;
    void FinishGate_OnGateEnter(FinishGate& gate) override;
    void Gameplay_OnCollectableReached(Engine::Collider& collider) override;
    void Gameplay_OnSpawnpointReached(Engine::Collider& collider) override;

    /// The player's place, 1 the first.
    [[nodiscard]] int PlayerPlace() const;
    [[nodiscard]] const std::vector<RLParticipant>& Participants() const { return allRLParticipants; }
    /// The track's id in the table of race tracks.
    [[nodiscard]] int TrackID() const { return trackID; }
    [[nodiscard]] int CountRespawns() const { return countRespawns; }
    /// The ghosts that are the player's own earlier runs of the track.
    [[nodiscard]] int OwnGhosts() const { return ownGhosts; }
    [[nodiscard]] int CountRestarts() const { return countRestarts; }

    static int CompareStartToFinishProgress(const RLParticipant& x, const RLParticipant& y);

private:
    void ClearRunCounters() override;
    int ChooseLevelID() override;
    Engine::Ref<Level> BuildLevel() override;
    void PrepareLevel(Level& level) override;
    void ShowModeHud(bool state) override;
    void RunRule() override;
    void FallRule() override;
    void StartRunContinue() override;
    void GameUI_OnExit() override;
    void SetActiveListeners(bool active) override;

    void LoadOpponents();
    void UnloadOpponents();
    void UpdateTargetsProgress();
    void RefreshRestartLevelButton(bool instant);
    void OnRestartLevel();
    void OnRewardedSuccess_RestartLevel(bool sendEndRV);
    void RestartRun();
    void FinishCurrentGameRecording();

    int countRespawns = 0;
    int countRestarts = 0;
    int trackID = 1;
    int ownGhosts = 0;
    std::vector<RLParticipant> allRLParticipants;
};

}  // namespace Vessa
