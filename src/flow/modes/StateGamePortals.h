#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/modes/StateGameMode.h"

namespace Vessa {

class EnvironmentPortal;

/// The portal run: one long course of nine sections, from the easiest to the hardest, joined by portals, each into
/// the next world of the collection. A portal crossed is counted and becomes where a revived ball comes back; a fall
/// offers a revive, and declining it ends the run with the portals so far. The finish gate counts as one more portal
/// and opens a chest.
class StateGamePortals final : public StateGameMode {
public:
    /// One section of the run: the prefix of its template and its number.
    struct Section {
        std::string_view prefix;
        int number = 0;
        bool operator==(const Section&) const = default;
    };
    static constexpr int sectionsCount = 9;
    static constexpr float finishScreenDelay = 2.2f;  // s between the gate and the finish screen

    StateGamePortals(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    /// The seeds `a` and `b` of the run after `runsPlayed` others; played for a pro mission, they depend only on the
    /// count of pro missions completed. The shared random sequence goes on as after one draw either way.
    static std::pair<int, int> DrawSeeds(int runsPlayed, std::optional<int> proMissionsCompleted);
    /// The run's sections for the seeds `a` and `b`, in their order.
    static std::array<Section, sectionsCount> ChooseSections(int a, int b);
    /// The world of the run's (index + 1)-th section: from `order` when it has any, else the worlds' progression.
    static std::string EnvironmentOf(int index, const std::optional<std::vector<std::string>>& order);
    [[nodiscard]] std::string GetEnvironmentID(int environmentIndex) const;

    void Enter() override;
    void Exit() override;
    [[nodiscard]] OrientedPoint StartSpawnPoint() const override;

    void CurrentLevel_OnLoaded() override;
    void Reset() override;
    void EnvironmentPortal_OnEnvironmentChanged(EnvironmentPortal& portal);
    void FinishGate_OnGateEnter(FinishGate& gate) override;
    void ScreenRevive_OnRevive() override;
    void OnRewardedSuccess_Revive() override;
    void ScreenRevive_OnContinue() override;
    void OpenChest();

    /// The sections that this run is made of.
    std::array<Section, sectionsCount> sections{};

private:
    void ClearRunCounters() override;
    int ChooseLevelID() override;
    Engine::Ref<Level> BuildLevel() override;
    void PrepareLevel(Level& level) override;
    void PlaceGates() override;
    void SetUpEnvironment() override;
    void ShowModeHud(bool state) override;
    void RunRule() override {}
    void StartRunContinue() override;
    void ShowFinish(bool completed) override;
    void SetActiveListeners(bool active) override;
    void ScreenPause_OnQuit();
    void ActivatePortal(int index);
    [[nodiscard]] int PortalsTotal() const;
};

}  // namespace Vessa
