#pragma once

#include "engine/animation/Tween.h"
#include "flow/modes/StateGameMode.h"

namespace Vessa {

class RoulleteCollider;

/// The super bonus level: one of nine fast courses full of coins, taken in turn, that ends on a turning roulette. The
/// segment that the ball lands on multiplies the coins, the game slows to a standstill and the finish pays them. A
/// fall starts the level again as a new attempt; there is no gate, no revive and no way out from the pause screen.
class StateGameSBL final : public StateGameMode {
public:
    static constexpr int templateCount = 9;
    static constexpr std::string_view templatePrefix = "sbl";

    StateGameSBL(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    /// The course that follows `lastSuperBonusLevel` levels played: 1 to 9, and round again.
    [[nodiscard]] static int TemplateNumber(int lastSuperBonusLevel) { return lastSuperBonusLevel % templateCount + 1; }

    void Exit() override;
    void CurrentLevel_OnLoaded() override;
    void Reset() override;
    void Gameplay_OnCollectableReached(Engine::Collider& collider) override;
    /// The ball has touched a segment of the roulette with the run going: the segment's value multiplies the run.
    void OnRouletteEnter(RoulleteCollider& segment);

    bool showingCoins = false;
    bool showingWorldTokens = false;

protected:
    void SetActiveListeners(bool active) override;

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
    void Gameplay_OnSphereCollision(const Engine::Collision& collision);
    /// The attempt is over: it is reported as lost, and the level starts again in a fresh run record.
    void RestartRun();

    Engine::Tween timeScaleTween;
};

}  // namespace Vessa
