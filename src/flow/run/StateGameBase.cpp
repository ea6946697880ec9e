/*
 * Carries a level run from entry to exit for the states built on it. Enter puts a new record into
 * the shared data and starts the play-time timer; each trip to the background moves the time so
 * far into that record and zeroes the timer, so Exit reports just the stretch since the last trip.
 * The phase in gameState steers the handlers: it decides whether a pause goes through the wallet,
 * whether a deep link may quit, and whether leaving the app pauses the run. SetActiveListeners
 * connects these handlers, and reaches the ball's events only if the ball already exists.
 */
#include "flow/run/StateGameBase.h"

#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/runtime/PerRun.h"
#include "flow/ads/IdleInterstitialManager.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/gamemodes/GameModeStates.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/missions/ButtonMissions.h"
#include "flow/run/ButtonSkip.h"
#include "flow/run/RunBall.h"
#include "flow/run/RunHud.h"
#include "flow/run/RunIds.h"
#include "flow/run/RunImpacts.h"
#include "flow/run/UISkipDrone.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/session/SessionManager.h"
#include "foundation/time/GameTimer.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/obstacles/hazards/Blast.h"
#include "progress/economy/Economy.h"
#include "progress/missions/Mission.h"
#include "services/ads/AdController.h"

namespace Vessa {
namespace {

constexpr float shortestReportedSpan = 2.0f;     // s of play; shorter trips to the background are not counted
constexpr float gameplayEndReportsApart = 2.0f;  // s of unscaled time

// Held outside the states, so a change from one level-running state to another keeps the same
// timer.
Engine::Ref<TelvaneX::GameTimer>& SharedPlaytimeTimer() {
    return Engine::PerRun<Engine::Ref<TelvaneX::GameTimer>>();
}

}  // namespace

StateGameBase::StateGameBase(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : BaseState(stateMachine, shared), impacts(std::make_unique<RunImpacts>(*this)) {}

// Defined here, where RunBall and RunImpacts are complete types: the header only declares them,
// and the unique_ptr members need the full types to delete them.
StateGameBase::~StateGameBase() = default;

TelvaneX::GameTimer& StateGameBase::PlaytimeTimer() const {
    Engine::Ref<TelvaneX::GameTimer>& timer = SharedPlaytimeTimer();
    if (!timer) {
        // Play time is the player's own time, so a paused or slowed run still counts.
        timer = TelvaneX::GameTimer::Create("PlaytimeTimer_StateGameBase");
        timer->useUnscaledTime = true;
    }
    return *timer;
}

// Enter replaces the record, so a reference kept from before it does not point to the new run's
// data.
SharedGameplayData& StateGameBase::Record() const {
    return *shared.currGameplayData;
}

Economy& StateGameBase::Wallet() const {
    return *shared.economy;
}

LevelManager& StateGameBase::Levels() const {
    return *shared.levelManager;
}

void StateGameBase::Enter() {
    BaseState::Enter();
    // The new record has to be in place before the lines below write through Record(), or they
    // would change the previous run's.
    shared.currGameplayData = std::make_shared<SharedGameplayData>();
    Record().gameplayID = RunIds::NewGameplayID();
    Record().startTime = TelvaneX::TimeUtils::CurrentTime();
    currentLevel = nullptr;
    Record().levelID = -1;
    PlaytimeTimer().ResetTimer();
    PlaytimeTimer().StartTimer();
    ShowBanner(true);
}

void StateGameBase::Exit() {
    BaseState::Exit();
    // The time is read before the reset that would zero it. Unlike a trip to the background,
    // leaving reports the remainder however short it is.
    if (shared.analyticsFacade) shared.analyticsFacade->LogLevelPlaytime(RunGameType(), PlaytimeTimer().GetTime(0));
    PlaytimeTimer().ResetTimer();
    Wallet().ResetRun();
}

// Each Add on the global events has a Remove with the same object and method. The two session
// handlers are virtual, so an override in a derived state is what gets called, though the base's
// name is used here.
void StateGameBase::SetActiveListeners(bool active) {
    if (active) {
        DeepLinkingHandler::OnDeepLinkActivated.Add(*this, &StateGameBase::DeepLinkingHandler_OnDeepLinkActivated);
        Telvane::SessionManager::OnApplicationEnteredBackground.Add(
            *this, &StateGameBase::SessionManager_OnApplicationEnteredBackground);
        Telvane::SessionManager::OnApplicationResumed.Add(*this, &StateGameBase::SessionManager_OnApplicationResumed);
        Mission::OnMissionCompleted.Add(*this, &StateGameBase::Mission_OnMissionCompleted);
        EnvironmentSetter::OnEnvironmentChanged.Add(*this, &StateGameBase::EnvironmentSetter_OnEnvironmentChanged);
    } else {
        DeepLinkingHandler::OnDeepLinkActivated.Remove(*this, &StateGameBase::DeepLinkingHandler_OnDeepLinkActivated);
        Telvane::SessionManager::OnApplicationEnteredBackground.Remove(
            *this, &StateGameBase::SessionManager_OnApplicationEnteredBackground);
        Telvane::SessionManager::OnApplicationResumed.Remove(*this,
                                                             &StateGameBase::SessionManager_OnApplicationResumed);
        Mission::OnMissionCompleted.Remove(*this, &StateGameBase::Mission_OnMissionCompleted);
        EnvironmentSetter::OnEnvironmentChanged.Remove(*this, &StateGameBase::EnvironmentSetter_OnEnvironmentChanged);
    }
    // The ball's handlers are lambdas, which cannot be named again for a Remove, so they are taken
    // off by owner with RemoveAll. Switch the listeners on after the ball is made and off before
    // it is dropped; without a ball this part is skipped.
    if (ball && active) {
        ball->OnSphereCollision.Add(*this, [this](const Engine::Collision& collision, Engine::Rigidbody& body) {
            impacts->Gameplay_OnSphereCollision(collision, body);
        });
        ball->OnExplosiveTriggered.Add(*this, [this](IExplosiveLevelPart& part) {
            if (shared.ui) RunHud(shared).Notify("BOOOOOM!");
            HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactHeavy);
            SetOff(part);
        });
        ball->OnPushObjectExplosion.Add(*this,
                                        [](const Vector3& position, float radius) { ShowExplosion(position, radius); });
    } else if (ball) {
        ball->OnSphereCollision.RemoveAll(*this);
        ball->OnExplosiveTriggered.RemoveAll(*this);
        ball->OnPushObjectExplosion.RemoveAll(*this);
    }
}

// The missions' button flies in with its check.
void StateGameBase::Mission_OnMissionCompleted(Mission& /*mission*/) {
    if (shared.ui) shared.ui->buttonMissions->ShowCheckNotification(false);
}

void StateGameBase::EnvironmentSetter_OnEnvironmentChanged(const std::string& /*environmentID*/) {
    if (ball) EnvironmentSetter::instance().RefreshEnvironmentFX(ball->Target(), ball->GameCamera());
}

// Puts away the run's screens only: it neither changes the state nor touches gameState. The time
// scale is global, so it returns to 1 first; a slowed or stopped one would otherwise carry over
// into whatever comes next.
void StateGameBase::Quit() {
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    ShowPauseScreen(false);
    UI& ui = *shared.ui;
    ui.buttonGamePause->Hide(true);
    ui.uiSkipDrone->SetActive(false);
    ui.buttonSkip->Hide(true);
    ui.buttonSkipActivateDrone->Hide(true);
    ui.buttonSkipUseDrone->Hide(true);
}

void StateGameBase::ShowBanner(bool state) {
    Telvane::AdController& ads = Telvane::AdController::Instance();
    ads.ShowBanner(state && ads.CanShowBanners());
}

// The wallet gets a callback and decides when it runs, so during a run the ball may not be held
// yet when this returns. Both branches end in the virtual PauseContinue, so a derived state's
// version runs either way.
void StateGameBase::Pause(bool state) {
    if (gameState == GameState::runInProgress) {
        Wallet().PauseRun(state, {*this, [this](bool paused) { PauseContinue(paused); }});
    } else {
        PauseContinue(state);
    }
}

void StateGameBase::PauseContinue(bool state) {
    if (ball) ball->Pause(state);
    // Switched off in both directions and on again only for a pause, so a resumed run goes on with
    // it off.
    IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
    if (state) IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdlePause);
}

void StateGameBase::DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param /*param*/) {
    // While the run is being left, by its finish or a quit, another quit would leave it twice.
    if (gameState == GameState::preparing || gameState == GameState::runFinished) return;
    Quit();
}

void StateGameBase::SessionManager_OnApplicationEnteredBackground(Telvane::GameSessionStatus /*status*/) {
    using Telvane::GameSessionStatus;
    const GameSessionStatus session = Telvane::SessionManager::Instance()->CurrentSessionStatus();
    // A run that is preparing or finished is not paused, nor is one whose state has cleared
    // doPauseGameOnEnteredBackground. The saving and reporting below happen regardless.
    const bool pausable = (session == GameSessionStatus::LevelPlay || session == GameSessionStatus::LevelFinish) &&
                          (gameState == GameState::runNotStarted || gameState == GameState::runInProgress) &&
                          doPauseGameOnEnteredBackground;
    if (pausable) {
        Pause(true);
        ShowPauseScreen(true);
    }
    // Saved even when nothing was paused, since the system may end an app that is in the
    // background.
    Wallet().Save(false);

    const float played = PlaytimeTimer().GetTime(0);
    // A stretch of 90.4 s adds 90 to the record; one of 1.5 s is dropped, and the reset below
    // keeps it from being added to the next.
    if (played > shortestReportedSpan) {
        if (shared.analyticsFacade) shared.analyticsFacade->LogLevelPlaytime(RunGameType(), played);
        Record().playtimeNet += Math::RoundToInt(played);
    }
    PlaytimeTimer().ResetTimer();

    const float now = Engine::Time::UnscaledNow();
    // With the last report at 100 s, a trip at 101.5 s or exactly 102 s sends none, and one at
    // 102.1 s does. Play time has been handled by then, so only the gameplay-end events are held
    // back.
    if (now <= lastLogGameplayEndTime + gameplayEndReportsApart || !shared.eventAnalytics) return;
    lastLogGameplayEndTime = now;
    // No ad takes the player away during a run, so it is always the player who left.
    const auto trigger = EventVocabulary::GETrigger::close_app;
    // A bonus portal's own record is not reported. If it was entered from a run kept in
    // resumeGameplayData, the matching ID makes that run's end the one reported.
    if (Record().gameType != GameType::BonusPortal) shared.eventAnalytics->LogGameplayEnd(Record(), trigger);
    if (shared.resumeGameplayData && shared.resumeGameplayData->gameplayID == Record().gameplayID_original) {
        shared.eventAnalytics->LogGameplayEnd(*shared.resumeGameplayData, trigger);
    }
}

void StateGameBase::SessionManager_OnApplicationResumed(Telvane::GameSessionStatus /*status*/) {
    // typeid of the object gives the derived state's type, not this base.
    shared.AppActivated(Engine::TypeName(typeid(*this)));
    if (IsPauseScreenVisible()) IdleInterstitialManager::SetActive(true, IdleInterstitialManager::Source::IdlePause);
    // The time before the trip has been taken and zeroed, so counting begins afresh at the return.
    PlaytimeTimer().RestartTimer();
}

bool StateGameBase::LeaveForGameMode(GameMode mode) {
    return EnterGameModeState(stateMachine, mode);
}

}  // namespace Vessa
