#include "flow/modes/StateGameBombs.h"

#include "engine/physics/Collider.h"
#include "flow/finish/MediatorGameFinishPro.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/LevelProgressDisplay.h"
#include "flow/run/RunBall.h"
#include "foundation/device/HapticFeedback.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/hazards/Blast.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"

namespace Vessa {

StateGameBombs::StateGameBombs(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::Bombs) {}

void StateGameBombs::ClearRunCounters() {
    // The coin counters are left as they were.
    Record().attempt = 1;
}

void StateGameBombs::PrepareLevel(Level& level) {
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::bomb);
    StateGameMode::PrepareLevel(level);
}

void StateGameBombs::Reset() {
    // As the usual reset, but the coins counted stay.
    SharedGameplayData& record = Record();
    const int runCoins = record.runCollectedPhysicalCoins;
    const int levelCoins = record.physicalCoinsCollectedOnLevel;
    StateGameMode::Reset();
    record.runCollectedPhysicalCoins = runCoins;
    record.physicalCoinsCollectedOnLevel = levelCoins;
}

void StateGameBombs::ShowModeHud(bool state) {
    StateGameMode::ShowModeHud(state);
    ShowLevelProgressBar(state);
}

void StateGameBombs::RunRule() {
    FollowOnLevelProgressBar();
}

void StateGameBombs::Gameplay_OnCollectableReached(Engine::Collider& collider) {
    if (!currentLevel) return;
    const CollectableTypes type =
        currentLevel->CollectCollectable(&collider, ball ? ball->GameCamera() : nullptr, ball ? ball->View() : nullptr);
    if (shared.soundController) shared.soundController->OnCollectable(type);
    if (type != CollectableTypes::bomb) return;
    // Once the run is over a bomb is only picked up: a blast into a second bomb must not finish the run again.
    const bool running = gameState == GameState::runNotStarted || gameState == GameState::runInProgress ||
                         gameState == GameState::runSuspended;
    if (!running) return;
    Explode(collider.GetTransform().Position());
    FinishGame(false);
}

void StateGameBombs::Explode(const Vector3& position) {
    hud.Notify("BOOOOOM!");
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactHeavy);
    if (const Engine::Ref<ParticleExplosion> effect = ResourceHandler::GetParticleExplosion()) {
        effect->GetTransform().SetPosition(position);
        effect->SetScale(blastEffectScale);
    }
    Blast(position, blastPower, blastRadius, blastLift);
}

void StateGameBombs::FallRule() {
    // The run waits, suspended, for the next steering; the respawn is not counted.
    gameState = GameState::runSuspended;
    RespawnAfterFall(0);
}

void StateGameBombs::FinishAtGate() {
    GameEvents::Fire_OnLevelFinish(GameType::Bombs);
    FinishGame(true);
}

void StateGameBombs::FinishGame(bool completed) {
    gameState = GameState::runFinished;
    shared.ui->buttonGamePause->Hide(false);
    shared.ui->levelCoinsDisplay->Hide(false);
    // After a blast the progress stays on show until the mode is left.
    if (completed) shared.ui->levelProgressDisplay->Hide(false);
    AddPlaytime();
    ShowFinish(completed);
}

void StateGameBombs::ShowFinish(bool completed) {
    MediatorGameFinishBombs::Create(shared, completed, {*this, [this] { OnFinishContinue(); }});
}

}  // namespace Vessa
