#pragma once

#include <vector>

#include "flow/analytics/AnalyticsFacade.h"
#include "flow/modes/StateGameMode.h"
#include "flow/season/RunSeason.h"

namespace Vessa {

/// The bonus level behind a campaign level's portal: two or three bonus courses in a sky of their own, with no spare
/// balls. A fall offers a revive, and skipping it ends the level. Its coins count for the campaign run that was saved
/// at the portal, to which it goes back at the finish gate or after a skipped revive.
class StateGameBonusPortal final : public StateGameMode {
public:
    StateGameBonusPortal(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    /// The numbers of the bonus courses that make the bonus level after `portalsPlayed` others, in their order. A
    /// player from level 20 on gets three.
    static std::vector<int> ComposeParts(int portalsPlayed, int lastUnlockedLevel);

    void Enter() override;
    void Exit() override;
    [[nodiscard]] OrientedPoint StartSpawnPoint() const override;

    void CurrentLevel_OnLoaded() override;
    void Reset() override;
    void Gameplay_OnSpawnpointReached(Engine::Collider& collider) override;
    void FinishGate_OnGateEnter(FinishGate& gate) override;
    void FinishGame(bool completed) override;
    void ScreenRevive_OnRevive() override;
    void OnRewardedSuccess_Revive() override;
    void ScreenRevive_OnContinue() override;
    /// The bonus level never shows the exit button; were it pressed, the level would end, reported as left.
    void GameUI_OnExit() override;
    /// A full clover: it swells on the HUD, and a moment later every coin of the level is worth two.
    void PlayCloverFull();
    void MakeLevelDoubleCoins();

    OrientedPoint startSpawnPoint;
    bool isDoubleCoins = false;
    bool userUsedUIRespawnButton = false;

private:
    int ChooseLevelID() override;
    /// An item of the season in each of the level's parts.
    RunSeason season{*this};
    Engine::Ref<Level> BuildLevel() override;
    void PrepareLevel(Level& level) override;
    void PlaceGates() override;
    void SetUpEnvironment() override;
    void ShowModeHud(bool state) override;
    void RunRule() override;
    [[nodiscard]] int CoinWorth() const override { return isDoubleCoins ? 2 : 1; }
    void OnCoin(const Vector3& position) override;
    void OnReviveOffered() override;
    void StartRunContinue() override;
    void LogPortalAction(AnalyticsFacade::BonusPortalLevelAction action) const;

    /// Bonus levels entered before this one.
    int portalsPlayed = 0;
};

}  // namespace Vessa
