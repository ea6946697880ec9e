/*
 * Runs a course that ends when the ball touches a roulette segment, whose value multiplies what
 * the run has gathered. Once the level is loaded the ball is pushed off at once. From there a fall
 * swaps in a fresh run record and starts the same level again, while the roulette slows the game
 * to nothing and hands over to the finish mediator. Counts and progress live in the shared run
 * record, and `gameState` decides whether progress and the roulette still react. Time scale and
 * music pitch are global, so `Exit` has to put both back.
 */
#include "flow/modes/StateGameSBL.h"

#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/MediatorGameFinishMode.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/LevelProgressDisplay.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/LevelWorldsProgressDisplay.h"
#include "flow/run/RunBall.h"
#include "flow/run/RunIds.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"
#include "foundation/resources/LevelNames.h"
#include "foundation/time/GameTimer.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/effects/ParticleEffect.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/machines/Roullete.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "services/publisher/HalcynController.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/text/Localization.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;

constexpr std::string_view world = "Default";
constexpr int tokensRetest = 4;       // from this daily-trials value on, the run gathers world tokens
constexpr float snapAbove = 0.5f;     // m over the segment's snap point
constexpr float standstill = 2.0f;    // s for the game to slow from full speed to nothing
constexpr float countUpDelay = 0.5f;  // s before the display counts the multiplied amount
constexpr int spawnpointAtFinish = 100;
constexpr float restartPush = 250.0f;
constexpr float musicPitch = 1.2f;  // of the music while the ball rolls, until the finish
constexpr float tokenSparkleScale = 1.25f;
const Color labelColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

// Asked afresh by `PrepareLevel`, which fills the course, and by `CurrentLevel_OnLoaded`, which
// picks the display. Both must get the same answer, or the counter on screen would not match what
// lies on the course.
bool CountsWorldTokens() {
    return HalcynController::GetDailyTrialsRetest() >= tokensRetest;
}

}  // namespace

StateGameSBL::StateGameSBL(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::SuperBonus) {}

// Both display flags stay down until `CurrentLevel_OnLoaded` raises exactly one of them. With
// neither up, `OnRouletteEnter` would multiply nothing.
void StateGameSBL::ClearRunCounters() {
    StateGameMode::ClearRunCounters();
    showingCoins = showingWorldTokens = false;
    Record().runCollectedPhysicalWorldTokens = 0;
}

// The ID keeps counting while the template wraps round: after 9 levels played the ID is 10, but
// the template is 9 % 9 + 1 = 1.
int StateGameSBL::ChooseLevelID() {
    return Wallet().GetLastSuperBonusLevel() + 1;
}

// The stored count is read here and again in `PrepareLevel` for the object's name, so it must not
// move on between the two, or the name would tell of another template.
Engine::Ref<Level> StateGameSBL::BuildLevel() {
    return ResourceHandler::LoadLevel(TemplateNumber(Wallet().GetLastSuperBonusLevel()), 1, templatePrefix);
}

void StateGameSBL::PrepareLevel(Level& level) {
    // The whole group gets one type: world tokens when the retest value is 4 or more, coins below
    // that.
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0,
                                        CountsWorldTokens() ? CollectableTypes::worldToken : CollectableTypes::coin);
    level.PrepareActiveCollectableKey(0, 0);
    StateGameMode::PrepareLevel(level);
    const int number = TemplateNumber(Wallet().GetLastSuperBonusLevel());
    level.Object().SetName("Single Level " + ResourceHandler::GetLevelResourceName(number, 1, templatePrefix));
}

void StateGameSBL::SetUpEnvironment() {
    // Every super bonus level is played in the first world, whatever the player's.
    EnvironmentSetter& environment = EnvironmentSetter::instance();
    environment.SetUpEnvironment(std::string(world));
    // Without a ball there is no target or camera to hand over, so only this refresh is left out;
    // the theme is still set.
    if (ball) environment.RefreshEnvironmentFX(ball->Target(), ball->GameCamera());
    currentLevel->SetTheme(ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(world)));
}

void StateGameSBL::CurrentLevel_OnLoaded() {
    SetActiveListeners(true);
    if (ball) ball->FollowCameraPaths(*currentLevel);
    Record().physicalCoinsAvailableOnLevel = currentLevel->GetCollectablesCount(CollectableTypes::coin);
    Reset();
    StartStep();
    if (ball) ball->PushForward(restartPush);
    // The flags must be settled before `ShowModeHud`, which reads them to choose the counter. A
    // restart after a fall does not choose again.
    showingWorldTokens = CountsWorldTokens();
    showingCoins = !showingWorldTokens;
    ShowModeHud(true);
    hud.Notify(Localization::Get(&Localization::txtSuperBonusLevel, "SUPER BONUS LEVEL"), labelColor);
    // `pitchScale` gives access to a value that outlives this state; it stays raised until `Exit`
    // sets it back to 1.
    SphereSoundController::pitchScale() = musicPitch;
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    shared.ui->HideTransitionScreen(0.5f);
}

// Only hiding goes through the base version. Showing picks its own elements: the pause button and
// the one counter that this run uses.
void StateGameSBL::ShowModeHud(bool state) {
    UI& ui = *shared.ui;
    if (!state) {
        StateGameMode::ShowModeHud(false);
        ui.levelWorldTokensDisplay->Hide(false);
        return;
    }
    ui.buttonGamePause->Show(false);
    ui.levelProgressDisplayTabs->Hide(true);
    CoinsDisplay& display = showingWorldTokens ? *ui.levelWorldTokensDisplay : *ui.levelCoinsDisplay;
    display.Show(false);
    display.HideMultiplier();
    // `RestartRun` comes through here too, so the counter begins again at zero along with the
    // fresh record.
    display.SetValue(0);
}

// After a fall this runs once the new record is in place, so it clears the new attempt's count and
// not the one just reported.
void StateGameSBL::Reset() {
    StateGameMode::Reset();
    Record().runCollectedPhysicalWorldTokens = 0;
    shared.ui->levelWorldTokensDisplay->SetValue(0);
}

void StateGameSBL::StartRunContinue() {
    StateGameMode::StartRunContinue();
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeStart(Record());
}

// Stops once the run is finished: `OnRouletteEnter` has then written 100, which a later ball
// position would overwrite.
void StateGameSBL::RunRule() {
    // Progress goes to the run record only: the mode shows no bar.
    if (gameState == GameState::runFinished) return;
    // The clamp keeps the stored percentage within 0 to 100 even when the ball is behind the start
    // or past the finish. A progress of 0.426 is stored as 43.
    currentLevelProgress01 = std::clamp(currentLevel->GetStartToFinishProgress(ball->Position()), 0.0f, 1.0f);
    Record().levelProgressPercent = Math::RoundToInt(currentLevelProgress01 * 100.0f);
}

void StateGameSBL::Gameplay_OnCollectableReached(Engine::Collider& collider) {
    if (!currentLevel) return;
    const CollectableTypes type =
        currentLevel->CollectCollectable(&collider, ball ? ball->GameCamera() : nullptr, ball ? ball->View() : nullptr);
    if (shared.soundController) shared.soundController->OnCollectable(type);
    SharedGameplayData& record = Record();
    if (type == CollectableTypes::worldToken) {
        // The record keeps the bare count; only the number on screen is scaled by `perCoinReward`.
        // With 7 tokens the record holds 7 and the display shows 7 times the reward.
        record.runCollectedPhysicalWorldTokens += 1;
        if (showingWorldTokens) {
            shared.ui->levelWorldTokensDisplay->SetValueAnimated(
                record.runCollectedPhysicalWorldTokens * EconomySettings::perCoinReward, 0.0f);
        }
        HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
        const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
        ResourceHandler::ShowPickupSparkle(camera ? &camera->GetTransform() : nullptr,
                                           collider.GetTransform().Position(), tokenSparkleScale);
        return;
    }
    // Tokens have returned above, so what is left besides coins gets its sound and nothing more.
    if (type != CollectableTypes::coin) return;
    OnCoin(collider.GetTransform().Position());
    GameEvents::Fire_OnCoinReached(GameType::SuperBonus);
}

void StateGameSBL::FallRule() {
    if (shared.soundController) shared.soundController->OnSphereDeath();
    // Counted before `RestartRun`, so that the reports of the lost attempt include this fall.
    Record().currentSpawnpointDeaths += 1;
    sphereStarted = false;
    runStartSource = RunStartSource::RestartDeath;
    RestartRun();
    if (ball) ball->PushForward(restartPush);
    GameEvents::Fire_OnFall(GameType::SuperBonus);
    // Read from the new attempt's record, as the level has started again.
    const SharedGameplayData& record = Record();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogLevelFall(GameType::SuperBonus, currentLevelID, record.levelProgressPercent,
                                            EventAnalyticsController::SpawnpointNumber(record.currentSpawnpointNumber),
                                            record.currentSpawnpointDeaths);
    }
}

// Adds the run time and sends both reports first, because after the swap `Record()` gives the new
// attempt.
void StateGameSBL::RestartRun() {
    SharedGameplayData& old = Record();
    old.restartSpawnpointNumber = old.currentSpawnpointNumber;
    old.runTime += Wallet().GetRunTime();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(old, EV::GameResult::lost);
        shared.eventAnalytics->LogGameplayEnd(old, EV::GETrigger::fail);
    }
    // `old` refers to a record that the swap below may free, so it must not be read after that.
    // What carries over is taken from this copy.
    const std::shared_ptr<SharedGameplayData> clone = old.CreateClone();
    auto fresh = std::make_shared<SharedGameplayData>();
    fresh->gameplayID = RunIds::NewGameplayID();
    fresh->startTime = TelvaneX::TimeUtils::CurrentTime();
    fresh->levelID = clone->levelID;
    fresh->gameType = clone->gameType;
    // Only the level, the game type and the attempt number carry over, the last raised by one:
    // attempt 1 is followed by 2. Everything else starts from the record's defaults.
    fresh->attempt = clone->attempt + 1;
    shared.currGameplayData = fresh;
    Reset();
    StartStep();
    ShowModeHud(true);
}

// The ball can touch several segments in a row. The first one sets `gameState` to `runFinished`,
// so later touches end at this check and the run is multiplied once.
void StateGameSBL::Gameplay_OnSphereCollision(const Engine::Collision& collision) {
    if (gameState != GameState::runInProgress || !collision.collider) return;
    const Engine::SceneObject& object = collision.Object();
    if (object.Layer() != Layers::TerrainDynamic || object.Tag() != Tags::ROULLETE) return;
    if (const Engine::Ref<RoulleteCollider> segment = object.GetComponent<RoulleteCollider>())
        OnRouletteEnter(*segment);
}

// Does not check the state itself: a second call in the same run would multiply the amount again,
// so callers must make sure that the run is in progress.
void StateGameSBL::OnRouletteEnter(RoulleteCollider& segment) {
    if (segment.roullete) segment.roullete->isActive = false;
    segment.ShowHighlight();
    UI& ui = *shared.ui;
    // Where the ball came down, before it is eased onto the segment's snap point.
    const Vector3 landing = ball ? ball->Position() : Vector3{};
    // Without a snap point the ball is not stopped here, and the multiplier is shown where it
    // landed. With one, the half metre is measured along the segment's own up direction, so it
    // holds on a tilted wheel too.
    Vector3 snap = landing;
    if (segment.snapPoint) {
        const Engine::Transform& point = *segment.snapPoint;
        snap = point.Position() + point.Up() * snapAbove;
        if (ball) ball->Stop(true, {snap, point.Rotation()});
    }
    if (ball) ball->SetCameraMode(CameraMode::roullete);
    // The game slows to a standstill, and stays there until the player goes on from the finish.
    timeScaleTween.Start(*this).Value(1.0f, 0.0f, standstill, Engine::Ease::OutSine,
                                      [](float scale) { TelvaneX::TimeUtils::SetTimeScale(scale); });
    if (const Engine::Ref<ParticleConfetti> confetti = ResourceHandler::GetParticleConfetti())
        confetti->GetTransform().SetPosition(landing);
    SharedGameplayData& record = Record();
    record.currentSpawnpointNumber = spawnpointAtFinish;
    record.levelProgressPercent = 100;
    gameState = GameState::runFinished;
    ui.buttonGamePause->Hide(false);
    const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
    const Vector3 screen = camera ? camera->WorldToScreenPoint(snap) : Vector3{};
    // `amount` is a reference into the run record, so the multiplied count is what stays there.
    // With 12 coins and a segment of value 5 the record holds 60, and the display counts up to 60
    // times `perCoinReward`.
    const auto multiply = [&](int& amount, CoinsDisplay& display) {
        amount *= segment.value;
        display.ShowMultiplier(segment.value, Color::white, {screen.x, screen.y});
        display.SetValueAnimated(amount * EconomySettings::perCoinReward, countUpDelay);
    };
    if (showingCoins) multiply(record.runCollectedPhysicalCoins, *ui.levelCoinsDisplay);
    if (showingWorldTokens) multiply(record.runCollectedPhysicalWorldTokens, *ui.levelWorldTokensDisplay);
    record.collectedMultiplier = segment.value;
    AddPlaytime();
    // Comes after the record has its multiplied amount, multiplier and playtime, since the finish
    // is handed the same shared data.
    MediatorGameFinishSBL::Create(shared, {*this, [this] { OnFinishContinue(); }});
    GameEvents::Fire_OnLevelFinish(GameType::SuperBonus);
}

void StateGameSBL::SetActiveListeners(bool active) {
    // The base goes first, so that a gate handler it adds is gone again after the next step.
    StateGameMode::SetActiveListeners(active);
    // The finish gate plays no part; the roulette ends the run.
    FinishGate::OnGateEnter.RemoveAll(*this);
    if (!ball) return;
    if (active) {
        ball->OnSphereCollision.Add(*this, [this](const Engine::Collision& collision, Engine::Rigidbody& /*body*/) {
            Gameplay_OnSphereCollision(collision);
        });
    }
}

void StateGameSBL::Exit() {
    // The tween must die before the scale is set back, or its next step could slow the game again.
    // Without the reset, the zero scale would carry over into the next state.
    timeScaleTween.Kill();
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    SphereSoundController::pitchScale() = 1.0f;
    shared.ui->levelWorldsProgressDisplay->Hide(false);
    shared.ui->levelWorldTokensDisplay->Hide(false);
    StateGameMode::Exit();
}

}  // namespace Vessa
