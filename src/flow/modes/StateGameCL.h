#pragma once

#include <optional>
#include <vector>

#include "flow/modes/StateGameMode.h"
#include "foundation/resources/LevelMetadata.h"

class LevelSectionsPoolDetails;

namespace Vessa {

/// A challenge level: one start, three to seven middles and one end drawn from the campaign's sections, harder and
/// longer as the player goes on. A fall offers a revive; skipping it ends the run. The finish pays 1000 coins at the
/// gate, 10 after a skipped revive.
class StateGameCL final : public StateGameMode {
public:
    /// The sections of one challenge level, and the setup that they are laid in.
    struct Draw {
        std::vector<LevelMetadata> sections;
        LevelSetup setup = LevelSetup::Setup_1;
    };

    StateGameCL(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    /// The challenge after `challengesPlayed` others, for a player whose last unlocked level is `lastUnlockedLevel`;
    /// nothing when the pool holds too few sections for it. The shared random sequence goes on untouched.
    static std::optional<Draw> DrawSections(const LevelSectionsPoolDetails& pool, int challengesPlayed,
                                            int lastUnlockedLevel);

    void CurrentLevel_OnLoaded() override;
    void Reset() override;
    void Gameplay_OnSpawnpointReached(Engine::Collider& collider) override;
    void ScreenRevive_OnRevive() override;
    void OnRewardedSuccess_Revive() override;
    void GameUI_OnExit() override;

    OrientedPoint startSpawnPoint;
    bool buttonGameExitPressed = false;
    bool userUsedUIRespawnButton = false;

private:
    void ClearRunCounters() override;
    int ChooseLevelID() override;
    std::optional<LevelSetup> ChooseLevelSetup() override { return setup; }
    Engine::Ref<Level> BuildLevel() override;
    void PrepareLevel(Level& level) override;
    void SetUpEnvironment() override;
    void ShowModeHud(bool state) override;
    void RunRule() override;
    void OnReviveOffered() override;
    void ShowFinish(bool completed) override;

    LevelSetup setup = LevelSetup::Setup_1;
};

}  // namespace Vessa
