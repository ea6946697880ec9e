#pragma once

#include <vector>

#include "flow/modes/StateGameMode.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// Banana frenzy: thirty seconds on one of four banana levels, played in turn, to gather as many bananas as the ball
/// can, beside eight ghosts of recorded runs whose bodies take the bananas they touch. The last five seconds flash
/// "5" to "1"; the run ends by time, and the bananas pay.
class StateGameBanana final : public StateGameMode {
public:
    static constexpr int ghostsCount = 8;
    /// Each ghost is one of three runs: the k-th of 3k - 2, 3k - 1 and 3k.
    static constexpr int runsPerGhost = 3;
    static constexpr int levelsCount = 4;
    static constexpr int levelVersion = 1;
    static constexpr std::string_view levelPrefix = "Bananas";
    static constexpr int announcedSeconds = 5;

    StateGameBanana(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void Exit() override;
    void CurrentLevel_OnLoaded() override;
    void Reset() override;
    void PauseContinue(bool state) override;
    void Gameplay_OnCollectableReached(Engine::Collider& collider) override;
    void FinishGame(bool completed) override;

    [[nodiscard]] int BananaCount() const { return bananaCount; }
    /// The bananas that ghosts have taken this run.
    [[nodiscard]] int BananasTakenByGhosts() const { return ghostBananas; }
    /// The banana level being played, 1 to 4.
    [[nodiscard]] int BananaLevelID() const { return bananaLevelID; }

private:
    void ClearRunCounters() override;
    int ChooseLevelID() override;
    Engine::Ref<Level> BuildLevel() override;
    void PrepareLevel(Level& level) override;
    void PlaceGates() override {}
    void SetUpEnvironment() override;
    void ShowModeHud(bool state) override;
    void RunRule() override;
    void FallRule() override;
    void StartRunContinue() override;
    void SetActiveListeners(bool active) override;
    /// Reports the run as left, then quits.
    void ScreenPause_OnQuit();

    void LoadOpponents();
    void UnloadOpponents();
    void PhysicalGhost_OnCollectableReached(Shared::VessaTarget& ghost, Engine::Collider& collider);

    int bananaCount = 0;
    int ghostBananas = 0;
    int notificationCount = announcedSeconds;
    int bananaLevelID = 1;
    std::vector<Engine::Ref<Shared::VessaTarget>> allVessaTargets;
};

}  // namespace Vessa
