/*
 * Plays a one-on-one ball match against an AI opponent in an arena, round by round, until one side
 * has goalsToWin goals. Enter sets up the screens and the player's side. Once the arena has
 * loaded, the start screen leads to a long countdown, Start frees both balls, and a goal leads
 * after a pause to a short countdown or to the result. The finish screens' answers all end in
 * ScreenFinishOver, which logs the match and quits. The flow hangs on gameState, on
 * goalInProgress, which lets one goal count per round, and on roundEndHeld, which carries a
 * round's end over a pause. Delayed calls drive many of the steps, so leaving the match has to
 * cancel them.
 */
#include "flow/modes/StateGameGoalBall.h"

#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "flow/ads/IdleInterstitialManager.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/finish/ScreenFinishPVP.h"
#include "flow/home/ScreenNoInternet.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/ScreenPVPIngame.h"
#include "flow/modes/ScreenPVPStart.h"
#include "flow/run/GameStartCountdown.h"
#include "flow/run/InGameWarningLabel.h"
#include "flow/run/RunBall.h"
#include "flow/run/ScreenPause.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/SessionManager.h"
#include "foundation/text/NameGenerator.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/opponents/AIInputProcessorPVP.h"
#include "gameplay/opponents/GoalCollider.h"
#include "gameplay/opponents/PVPBall.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/GameModesManager.h"
#include "progress/missions/Mission.h"
#include "services/publisher/HalcynController.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/framework/Overlay.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/text/Localization.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;

// The two starts mirror each other about the arena's middle, 15 m apart. The player looks along +z
// and the opponent is turned round to look back at him.
const OrientedPoint playerSpawn{{0.0f, 0.5f, -7.5f}, Math::identity};
const OrientedPoint opponentSpawn{{0.0f, 0.5f, 7.5f}, Math::LookRotation(Math::back, Math::up)};
constexpr float cameraBackOnRespawn = 5.0f;  // m
constexpr float arenaFadeIn = 0.5f;          // s
constexpr float countdownLeadIn = 0.5f;      // s
constexpr float countdownWord = 0.7f;        // s a word
constexpr float countdownResume = 0.2f;      // s after the pause closes
// The reward's flight into the coins display.
constexpr float collectLeadIn = 0.3f;  // s
constexpr float claimLeadIn = 0.5f;    // s
constexpr float claimCountUp = 1.0f;   // s
// Longer than claimCountUp, so the raised number stands still for 0.3 s before the reward flies
// off.
constexpr float claimCountUpSettle = 1.3f;
constexpr float flySettle = 1.5f;     // s
constexpr float tokensSettle = 3.0f;  // s, while the daily trials' bar counts the tokens in
constexpr float flySeconds = 1.0f;
constexpr float flyLife = 0.5f;
constexpr float balanceCountUp = 1.0f;  // s
/// From this value of the daily trials' retest on, rewards are paid in game-mode tokens.
constexpr int tokensFromRetest = 4;

// Asked anew at each use instead of being kept for the match. A retest value of 3 pays coins, 4 or
// more pays tokens.
bool PaysTokens() {
    return HalcynController::GetDailyTrialsRetest() >= tokensFromRetest;
}

/// Made from its template into `canvas`, just in front of `behind`, and hidden.
template <class Screen>
Engine::Ref<Screen> MakeScreen(std::string_view path, std::string_view name, Engine::Canvas& canvas,
                               const Engine::Component& behind) {
    Engine::SceneObject& object = Engine::Instantiate(path, &canvas.GetTransform());
    object.SetName(std::string(name));
    // A sibling index means something only among children of one parent. When `behind` hangs
    // elsewhere, the new screen stays where Instantiate put it.
    if (behind.GetTransform().Parent() == &canvas.GetTransform())
        object.GetTransform().SetSiblingIndex(behind.GetTransform().SiblingIndex() + 1);
    const Engine::Ref<Screen> screen = object.GetComponent<Screen>();
    screen->Hide(true);
    return screen;
}

}  // namespace

StateGameGoalBall::StateGameGoalBall(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::GoalBall) {}

OrientedPoint StateGameGoalBall::StartSpawnPoint() const {
    return playerSpawn;
}

// Each screen is made on the first entry and reused in later matches, as Exit only hides them.
// CurrentLevel_OnLoaded and SetActiveListeners use them without a null check, so they must exist
// before either runs.
void StateGameGoalBall::MakeScreens() {
    UI& ui = *shared.ui;
    if (!screenPVPStart) {
        screenPVPStart = MakeScreen<ScreenPVPStart>("Prefabs/_UI/Modes/ScreenPVPStart", "ScreenPVPStart",
                                                    *ui.canvasScreens, *ui.screenFinishMission);
    }
    // Takes the same place as the start screen, right after the mission finish, and so slides in
    // below it: with the mission finish at index 4, the start screen got 5, then this one gets 5
    // and the start screen moves to 6.
    if (!screenFinishPVP) {
        screenFinishPVP = MakeScreen<ScreenFinishPVP>("Prefabs/_UI/Finish/ScreenFinishPVP", "ScreenFinishPVP",
                                                      *ui.canvasScreens, *ui.screenFinishMission);
    }
    if (!screenPVPIngame) {
        // Under the countdown and the pause.
        screenPVPIngame = MakeScreen<ScreenPVPIngame>("Prefabs/_UI/Modes/ScreenPVPIngame", "ScreenPVPIngame",
                                                      *ui.canvasMain, *ui.inGameWarningLabel);
    }
}

void StateGameGoalBall::Enter() {
    MakeScreens();
    // The state object serves many matches, so the flags of the last one are cleared before the
    // base class starts anything.
    quiting = false;
    roundEndHeld = false;
    GameConfig::isPVPGame = true;
    StateGameMode::Enter();
    // Set after the base Enter, so that this value stands whatever state the base left.
    gameState = GameState::preparing;
    runStartSource = RunStartSource::Menu;
    // Either pointer may be null when there is no ball or sphere view, which is why later code
    // checks them. The third member stays null: only the opponent's side has a PhysicalOpponent.
    player = {ball ? ball->Target() : nullptr,
              shared.currentSphereView ? shared.currentSphereView->GetComponent<VisualSphereGameController>() : nullptr,
              nullptr};
    if (ball) {
        ball->SetInteractable(false);
        ball->SetCameraMode(CameraMode::pvpEnter);
    }
    shared.ui->buttonGamePause->Hide(true);
}

// Gives a level only when both the arena and the ball to score with could be loaded. If the ball
// fails, the arena is destroyed again, so that a null result leaves no object in the scene.
Engine::Ref<Level> StateGameGoalBall::BuildLevel() {
    const auto arena = ResourceHandler::LoadPVPLevel();
    if (!arena) return nullptr;
    goalBall = ResourceHandler::LoadPVPTheBall();
    if (!goalBall) {
        Engine::Destroy(arena->Object());
        return nullptr;
    }
    goalBall->SetLevel(arena.Get());
    return arena;
}

void StateGameGoalBall::PrepareLevel(Level& level) {
    level.Init(Math::zero, Math::identity, false);
}

// Uses the default world's surroundings and theme, whatever world the player has reached. The
// theme goes onto currentLevel, which therefore has to be set before this runs.
void StateGameGoalBall::SetUpEnvironment() {
    EnvironmentSetter& environment = EnvironmentSetter::instance();
    environment.SetUpEnvironment(Economy::defaultWordNameCapitalized);
    if (ball) environment.RefreshEnvironmentFX(ball->Target(), ball->GameCamera());
    currentLevel->SetTheme(ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(Economy::defaultWordName)));
}

void StateGameGoalBall::CurrentLevel_OnLoaded() {
    shared.currentLevel = currentLevel;
    currentLevel->SetEnablePhysics(true);
    currentLevel->ResetLevel();
    currentLevel->StartLevel();
    if (ball) ball->WaitAt(playerSpawn, cameraBackOnRespawn);
    // Has to come before the lines below that read the opponent: its view is hidden, its score
    // cleared and its name shown on the start screen.
    InitOpponent();
    // Stays out of sight until the start screen reports through StartPVP_OnOpponentReady that the
    // opponent may appear.
    if (opponent.VisualSphereController) opponent.VisualSphereController->Hide();
    SetActiveListeners(true);
    goalInProgress = false;
    if (player.VessaTarget) player.VessaTarget->playerName = Wallet().GetPlayerName();
    // The scores live on the targets. The opponent's target is new, but the player's comes with
    // the ball and may still hold the score of an earlier match.
    for (const auto& side : {player.VessaTarget, opponent.VessaTarget}) {
        if (side) side->playerScore = 0;
    }
    shared.ui->HideTransitionScreen(arenaFadeIn);
    ScreenPVPStart& start = *screenPVPStart;
    start.SetDetails(Wallet().GetPlayerName(), opponent.VessaTarget ? opponent.VessaTarget->playerName : "", 0,
                     winReward, true);
    start.Show(false);
    shared.ui->displayCoins->Hide(true);
    shared.ui->displayKeys->Hide(true);
    shared.ui->SetActiveDisplayRVTickets(false, -1, false);
}

// Builds the opponent in three parts: the physical ball, a view borrowed from the sphere manager,
// and the AI that steers it. Without a manager or a view the opponent still plays, only no view is
// attached here.
void StateGameGoalBall::InitOpponent() {
    const VessaSphereModels model = shared.GetRandomSphereModel();
    PhysicalOpponent& physical = PhysicalOpponent::Create(Engine::EnumName(model));
    physical.Target().spawnPoint = opponentSpawn;
    if (shared.sphereManager) {
        opponentView = shared.sphereManager->GetSphereView(model);
        if (opponentView) {
            shared.SetupSphereProgression(*opponentView);
            const auto view = SphereManager::PrepareForGame(*opponentView);
            // The view is given its target before it is shown, so it never appears without a ball
            // to follow.
            view->SetVessaTarget(&physical.Target());
            view->Show();
            physical.visualSphere = view;
        }
    }
    auto& processor = physical.Object().AddComponent<AI::AIInputProcessorPVP>();
    processor.vessaTargetSelf = &physical.Target();
    processor.vessaTargetPlayer = ball ? ball->Target() : nullptr;
    // Read once per match. AdjustPVPDiffculty, called when a result is shown, therefore takes
    // effect with the next opponent.
    processor.difficulty = Wallet().GetPVPDifficulty01();
    physical.inputProcessor = &processor;
    // Needs the spawn point assigned above. The ball is then frozen until Start frees it after the
    // countdown.
    physical.Respawn();
    physical.SetInteractable(false);
    physical.SetActive(false);
    physical.Target().playerName = TelvaneX::NameGenerator::GetRandomName();
    opponent = {&physical.Target(), physical.visualSphere, &physical};
}

// May be called twice in a row: Exit calls it again after ReleaseLevel, and the cleared
// participant makes the second call do nothing. The borrowed view goes back to the sphere manager
// before the opponent's object is destroyed.
void StateGameGoalBall::DestroyOpponent() {
    if (!opponent.VessaTarget) return;
    if (opponentView && shared.sphereManager) shared.sphereManager->ReleaseSphereView(opponentView);
    opponentView = nullptr;
    if (opponent.PhysicalOpponent) Engine::Destroy(opponent.PhysicalOpponent->Object());
    opponent = {};
}

void StateGameGoalBall::ResetOpponent() {
    if (opponent.PhysicalOpponent) opponent.PhysicalOpponent->Respawn();
}

void StateGameGoalBall::StartPVP_OnOpponentReady() {
    if (opponent.VisualSphereController) opponent.VisualSphereController->Show();
    // The match starts without a tap once this pause is over. The call is kept so that
    // CancelPendingCalls can stop it if the player quits meanwhile.
    opponentReadyCall = Engine::DelayedCall(*this, opponentReadyPause, [this] { StartPVP_Play(); });
}

void StateGameGoalBall::StartPVP_Play() {
    Wallet().AddPVPPlayCount();
    UI& ui = *shared.ui;
    ui.displayCoins->SetValueAnimated(Wallet().GetCoins(), 0.0f);
    ui.displayCoins->Hide(false);
    ui.SetActiveDisplayRVTickets(false, -1, false);
    screenPVPStart->Hide(false);
    ui.buttonGamePause->Show(false);
    ScreenPVPIngame& score = *screenPVPIngame;
    score.Show(false);
    score.SetDetails(player.VessaTarget ? player.VessaTarget->playerName : Wallet().GetPlayerName(),
                     opponent.VessaTarget ? opponent.VessaTarget->playerName : "");
    score.SetScore(0, 0);
    if (ball) ball->SetCameraMode(CameraMode::pvpStart);
    // Only the first round gets the long countdown; OnGoalContinue asks for the short one.
    StartCountdown(true);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogLevelStart(GameType::GoalBall, currentLevelID);
        shared.eventAnalytics->LogGameModeStart(Record());
    }
}

void StateGameGoalBall::StartPVP_Quit() {
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeEnd(Record(), EV::GameResult::exit);
    screenPVPStart->Hide(false);
    Quit();
}

// The name is written twice because the score display and the goal message read it from the
// target, while later matches take it from the wallet.
void StateGameGoalBall::StartPVP_NameChanged(const std::string& newName) {
    Wallet().SetPlayerName(newName);
    if (player.VessaTarget) player.VessaTarget->playerName = newName;
}

void StateGameGoalBall::StartCountdown(bool longCountdown) {
    // While this state lasts, a fall only switches the ball off, and Pause holds the countdown
    // sequence instead of the run clock.
    gameState = GameState::countdown;
    GameStartCountdown& widget = *shared.ui->gameStartCountdown;
    widget.Object().SetActive(true);
    widget.SetTransition(0.0f);
    Engine::Tween& steps = countdownSequence.Start(*this).Wait(countdownLeadIn);
    LayCountdownWords(steps, longCountdown, countdownWord, [this] { Start(); });
}

// Runs at the end of each countdown, so once a round and not once a match. Both sides are freed in
// the same call, and neither gets a head start.
void StateGameGoalBall::Start() {
    if (PhysicalOpponent* const physical = opponent.PhysicalOpponent.Get()) {
        physical->SetInteractable(true);
        physical->SetActive(true);
    }
    sphereStarted = false;
    if (ball) {
        ball->Activate();
        ball->SetInteractable(true);
    }
    StartRun();
    GameEvents::Fire_OnLevelStart(GameType::GoalBall);
}

void StateGameGoalBall::StartRunContinue() {
    if (shared.soundController) shared.soundController->OnSphereStartMoving();
    gameState = GameState::runInProgress;
}

void StateGameGoalBall::Gameplay_OnSphereDeath() {
    // Outside a round, as during the countdown or under the result, the ball is switched off
    // without a respawn or a count. The pause after a goal still has the state runInProgress, so a
    // fall in it does respawn the ball.
    if (gameState != GameState::runNotStarted && gameState != GameState::runInProgress) {
        if (ball) ball->Deactivate();
        return;
    }
    FallRule();
}

void StateGameGoalBall::FallRule() {
    // An arena has no spawn points to die at: only the respawns are counted.
    Record().respawns += 1;
    RespawnAfterFall(0, false);
}

void StateGameGoalBall::PhysicalOpponent_OnSphereDeath(PhysicalOpponent& fallen) {
    // OnSphereDeath is shared by all opponents, so the sender is compared with this match's own.
    // Its falls are not counted in the record, which holds the player's respawns only.
    if (opponent.PhysicalOpponent.Get() == &fallen) ResetOpponent();
}

// A side without a target counts as 0. Goals add one point to one side and are refused once the
// match is over, so both sides can't reach goalsToWin; PlayerWon can therefore look at the
// player's score alone.
bool StateGameGoalBall::MatchOver() const {
    const auto score = [](const GoalBallParticipant& side) {
        return side.VessaTarget ? side.VessaTarget->playerScore : 0;
    };
    return score(player) >= goalsToWin || score(opponent) >= goalsToWin;
}

bool StateGameGoalBall::PlayerWon() const {
    return player.VessaTarget && player.VessaTarget->playerScore >= goalsToWin;
}

void StateGameGoalBall::GoalCollider_OnGoal(const Vector3& goalPosition) {
    // A goal after the match is decided would start a round under the finish.
    if (goalInProgress || MatchOver() || !player.VessaTarget || !opponent.VessaTarget) return;
    // Closes the round to further goals: a ball that touches the collider again during the pause
    // must not score twice. OnGoalContinue opens it again.
    goalInProgress = true;
    if (shared.soundController) shared.soundController->OnFinishReached();
    if (ball) {
        ball->SetCameraMode(CameraMode::pvpGoal);
        ball->SetInteractable(false);
    }
    if (opponent.PhysicalOpponent) opponent.PhysicalOpponent->SetInteractable(false);
    ScreenPVPIngame& score = *screenPVPIngame;
    // The place of the goal decides who scored, not who touched the ball last. The high z end is
    // the one where the opponent spawns, so a goal there is the player's. A position past neither
    // limit gives no point, yet the round still ends.
    if (goalPosition.z > playerGoalZ) {
        player.VessaTarget->playerScore += 1;
        score.ShowScored(player.VessaTarget->playerName);
    } else if (goalPosition.z < opponentGoalZ) {
        opponent.VessaTarget->playerScore += 1;
        score.ShowScored(opponent.VessaTarget->playerName);
    }
    const int playerScore = player.VessaTarget->playerScore;
    const int opponentScore = opponent.VessaTarget->playerScore;
    score.SetScore(playerScore, opponentScore);
    // The match was not over at the top of this method, so this holds only for the deciding goal
    // and the finish events fire once per match.
    if (MatchOver()) {
        GameEvents::Fire_OnLevelFinish(GameType::GoalBall);
        GameEvents::Fire_OnGoalBallFinish(playerScore);
    }
    Record().scorePlayer = playerScore;
    Record().scoreOpponent = opponentScore;
    // Both balls stay out of control during this pause, while the goal camera and the scorer's
    // name are shown.
    goalCall = Engine::DelayedCall(*this, goalPause, [this] { OnGoalPauseOver(); });
}

void StateGameGoalBall::OnGoalPauseOver() {
    // The pause's clock is real time: a paused game ends the round only once it is resumed.
    if (IsPauseScreenVisible() || Engine::Time::TimeScale() == 0.0f) {
        // PauseContinue sees this flag when the game resumes and ends the round then.
        roundEndHeld = true;
        return;
    }
    OnGoalContinue();
}

// Reached from the goal pause's timer, or from PauseContinue when that timer ran out during a
// pause. Both flags are cleared first, so the next round takes goals again and the end of this one
// can't run twice.
void StateGameGoalBall::OnGoalContinue() {
    goalInProgress = false;
    roundEndHeld = false;
    if (!MatchOver()) {
        if (goalBall) goalBall->ResetAll();
        if (ball) {
            // The spawn point is set anew before the respawn that uses it, so the round begins at
            // the player's start.
            ball->SetSpawnPoint(playerSpawn);
            ball->Respawn(cameraBackOnRespawn);
        }
        ResetOpponent();
        if (ball) ball->SetCameraMode(CameraMode::pvpStart);
        StartCountdown(false);
        return;
    }
    ShowMatchResult(PlayerWon());
}

void StateGameGoalBall::ShowMatchResult(bool success) {
    UI& ui = *shared.ui;
    ui.buttonGamePause->Hide(false);
    // A match played for a pro mission shows the mission's own finish and pays no winReward here.
    // Only the other branch touches the balance.
    if (shared.currentProMission) {
        ScreenFinishMission& screen = *ui.screenFinishMission;
        screen.SetActions({*this, [this] { ScreenFinishMission_Claim(); }},
                          {*this, [this] { ScreenFinishMission_Continue(); }});
        screen.Show(false);
        screen.SetDetails(*shared.currentProMission, success);
    } else {
        if (PaysTokens()) {
            // Loaded with the balance from before the win, like the coins display in the other
            // branch, so the flight of the reward can count it up later.
            dailyTrials.Load(shared, *this, Wallet().GetGMTokens());
        } else {
            ui.displayKeys->Show(false);
            ui.displayKeys->SetNumberOfStars(Wallet().GetKeys());
            ui.displayCoins->Show(false);
            ui.displayCoins->SetValue(Wallet().GetCoins());
            ui.SetActiveDisplayRVTickets(true, Wallet().GetRVTickets(), false);
        }
        ScreenFinishPVP& screen = *screenFinishPVP;
        screen.Show(false);
        screen.SetDetails(success, winReward, rewardMultiplier);
        screen.SetReplacementRerwardIcon(PaysTokens());
        // The win is the player's as its result shows, whatever is tapped or not after; the counters above were set
        // before it, and play it in.
        if (success) PaysTokens() ? Wallet().AddGMTokens(winReward) : Wallet().AddCoins(winReward);
    }
    SharedGameplayData& record = Record();
    AddPlaytime();
    record.runTime += Wallet().GetRunTime();
    Wallet().AdjustPVPDiffculty(success);
    Wallet().PauseRun(true);
    // From here on GameUI_OnPause and Pause do nothing, and a fall no longer brings the ball back.
    gameState = GameState::runFinished;
    if (PhysicalOpponent* const physical = opponent.PhysicalOpponent.Get()) {
        physical->SetInteractable(false);
        physical->SetActive(false);
    }
    GameModesManager::instance()->OnPlayedOption(GameMode::Football);
    // Comes after the payout, so the win is already in the wallet when it is saved, even if the
    // player leaves at the result screen.
    Wallet().SaveWon();
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogLevelFinish(record.gameType, record.levelID, record.runTime, record.cleanRun);
}

// Pays nothing, since ShowMatchResult has already done so: a win only plays its flight and logs
// it, and a loss leaves at once. After a win the screen closes 0.3 + 1.5 = 1.8 s later with coins,
// or 0.3 + 3 = 3.3 s with tokens.
void StateGameGoalBall::ScreenFinish_Continue() {
    if (!PlayerWon()) return ScreenFinishOver();
    const bool tokens = PaysTokens();
    if (!tokens) {
        Record().totalEarnedCoinsAmount = winReward;
        if (shared.eventAnalytics) {
            shared.eventAnalytics->LogCollect(EV::Source::level_goalBall, EV::Trigger::endOfCoreGame,
                                              EV::UserAction::no_thanks, EV::OfferNames::collectAtFinish,
                                              {.coins = winReward});
        }
    }
    shared.ui->overlay->Show(Color::clear);
    finishScreenSequence.Start(*this)
        .Wait(collectLeadIn)
        .Call([this] { FlyReward(false); })
        .Wait(tokens ? tokensSettle : flySettle)
        .Call([this] { ScreenFinishOver(); });
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogResources(tokens ? EV::ResCurrency::GMToken : EV::ResCurrency::Coin,
                                             EV::ResAction::Earn, "LevelFinish_GoalBall_Collect", winReward,
                                             Wallet().GetLastUnlockedLevel());
    }
}

// Only shows the payment; the wallet already holds it. If the player had 200 coins and won 50, the
// display was set to 200 with the result and counts up to 250 here. `big` stands for the
// multiplied reward.
void StateGameGoalBall::FlyReward(bool big) {
    if (PaysTokens()) {
        dailyTrials.FlyTokens(shared, screenFinishPVP->RewardIcon(), big ? winReward * rewardMultiplier : winReward);
        return;
    }
    CoinParticles& particles = big ? *shared.ui->coinParticlesBig : *shared.ui->coinParticlesSmall;
    particles.source = screenFinishPVP->RewardIcon();
    particles.Show(flySeconds, flyLife);
    shared.ui->displayCoins->SetValueAnimated(Wallet().GetCoins(), balanceCountUp);
}

// Pays for the multiplier with a ticket. The ticket is taken and recorded first, then the UI shows
// the remaining number, and the reward waits for the UI's callback. BeginRVSkipped here is matched
// by EndRV in that callback.
void StateGameGoalBall::ScreenFinish_Claim() {
    currentAdPlacement = Telvane::AdPlacement::PVPEarningsMultiplier;
    shared.ConsumeRVTicket(Telvane::AdPlacement::PVPEarningsMultiplier);
    Record().adsSkippedRV.push_back(Telvane::AdPlacement::PVPEarningsMultiplier);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_goalBall, EV::Trigger::endOfCoreGame,
                                              EV::UserAction::claim_x2, Telvane::AdPlacement::PVPEarningsMultiplier);
    }
    shared.ui->overlay->Show(Color::clear);
    shared.ui->ConsumeRVTicket(Wallet().GetRVTickets(), {*this, [this] { OnRewardedSuccess_PVPEarningsMultiplier(); }});
}

void StateGameGoalBall::OnRewardedSuccess_PVPEarningsMultiplier() {
    const bool tokens = PaysTokens();
    // With a win of 50 and a multiplier of 3 this is 150: 50 were paid with the result, the next
    // line adds 100, and the screen and the record show the full 150.
    const int claimed = winReward * rewardMultiplier;
    // The win itself was paid as the result showed; the claim adds what makes it the multiple.
    tokens ? Wallet().AddGMTokens(claimed - winReward) : Wallet().AddCoins(claimed - winReward);
    Wallet().SaveWon();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::PVPEarningsMultiplier, EV::OfferNames::earningsMultiplier,
                                     {.coins = winReward});
    }
    SharedGameplayData& record = Record();
    record.finishMultiplierCoinsAmount = winReward;
    if (!tokens) {
        record.totalEarnedCoinsAmount = claimed;
        if (shared.eventAnalytics) {
            shared.eventAnalytics->LogCollect(EV::Source::level_goalBall, EV::Trigger::endOfCoreGame,
                                              EV::UserAction::claim_x2, EV::OfferNames::earningsMultiplier,
                                              {.coins = winReward});
        }
    }
    shared.ui->overlay->Show(Color::clear);
    // The number grows first, then the reward flies, then the match closes: 0.5 + 1.3 + 1.5 = 3.3
    // s with coins, 4.8 s with tokens.
    finishScreenSequence.Start(*this)
        .Wait(claimLeadIn)
        .Call([this, amount = claimed] { screenFinishPVP->ShowRewardIncrease(amount, claimCountUp); })
        .Wait(claimCountUpSettle)
        .Call([this] { FlyReward(true); })
        .Wait(tokens ? tokensSettle : flySettle)
        .Call([this] { ScreenFinishOver(); });
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogResources(tokens ? EV::ResCurrency::GMToken : EV::ResCurrency::Coin,
                                             EV::ResAction::Earn, "LevelFinish_GoalBall_RVMultiplied", claimed,
                                             Wallet().GetLastUnlockedLevel());
    }
}

void StateGameGoalBall::ScreenFinishMission_Continue() {
    ScreenFinishOver();
}

// Spends a ticket to pass a failed mission, in the same order as ScreenFinish_Claim. No coins are
// involved: the callback completes the mission and closes the match.
void StateGameGoalBall::ScreenFinishMission_Claim() {
    currentAdPlacement = Telvane::AdPlacement::MissionSkipFail;
    shared.ConsumeRVTicket(Telvane::AdPlacement::MissionSkipFail);
    Record().adsSkippedRV.push_back(Telvane::AdPlacement::MissionSkipFail);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_goalBall, EV::Trigger::endOfCoreGame,
                                              EV::UserAction::claim, Telvane::AdPlacement::MissionSkipFail);
    }
    shared.ui->ConsumeRVTicket(Wallet().GetRVTickets(), {*this, [this] { OnRewardedSuccess_MissionSkipFail(); }});
}

void StateGameGoalBall::OnRewardedSuccess_MissionSkipFail() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::MissionSkipFail, EV::OfferNames::missionSkip,
                                     {.items = {{EV::OfferItems::missionSkip, 1}}});
    }
    if (shared.currentProMission) shared.currentProMission->ForceComplete();
    ScreenFinishOver();
}

// The common way out of both finish screens. Which of the two was shown depends on the mission, so
// each is hidden only if visible.
void StateGameGoalBall::ScreenFinishOver() {
    gameState = GameState::preparing;
    UI& ui = *shared.ui;
    ui.overlay->Hide();
    screenPVPIngame->Hide(false);
    if (screenFinishPVP->isVisible) screenFinishPVP->Hide(false);
    if (ui.screenFinishMission->isVisible) ui.screenFinishMission->Hide(false);
    ui.SetActiveDisplayRVTickets(false, -1, false);
    if (dailyTrials.IsLoading()) dailyTrials.Close(shared);
    if (shared.eventAnalytics) {
        // The result is judged by goals alone, so a lost match whose mission was skipped with a
        // ticket is still logged as lost.
        shared.eventAnalytics->LogGameModeEnd(Record(), PlayerWon() ? EV::GameResult::won : EV::GameResult::lost);
        shared.eventAnalytics->LogGameplayEnd(Record(), EV::GETrigger::finish);
    }
    Quit();
}

void StateGameGoalBall::GameUI_OnPause() {
    // Outside these two states there is nothing to hold: before the countdown the start screen is
    // open, and after the match the finish is.
    if (gameState != GameState::countdown && gameState != GameState::runInProgress) return;
    StateGameMode::GameUI_OnPause();
}

void StateGameGoalBall::ScreenPause_OnQuit() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(Record(), EV::GameResult::exit);
        shared.eventAnalytics->LogGameplayEnd(Record(), EV::GETrigger::level_exit);
    }
    shared.ui->screenPause->Hide(false);
    Quit();
}

// Holds whatever is running. In the countdown the run clock has no part, so the sequence itself is
// stopped and its position kept; in a round the wallet's run is paused and PauseContinue follows.
// Other states ignore the call.
void StateGameGoalBall::Pause(bool state) {
    if (gameState == GameState::countdown) {
        // If the player pauses again within 0.2 s of resuming, the waiting restart must go, or the
        // countdown would run on behind the pause screen.
        countdownResumeCall.Kill();
        if (state) {
            elapsed = countdownSequence.Elapsed();
            countdownSequence.Pause();
        } else {
            // Put back to the kept position but still held. A countdown paused at 1.1 s goes on
            // from 1.1 s, after the short wait that follows.
            countdownSequence.Seek(elapsed).Pause();
            countdownResumeCall = Engine::DelayedCall(*this, countdownResume, [this] { PlayCountdown(); });
        }
        return;
    }
    if (gameState == GameState::runInProgress) {
        Wallet().PauseRun(state, {*this, [this](bool paused) { PauseContinue(paused); }});
    }
}

void StateGameGoalBall::PauseContinue(bool state) {
    StateGameMode::PauseContinue(state);
    // A goal pause that ran out while the game was paused left the round open; it is ended here,
    // after the base class has resumed the run.
    if (!state && roundEndHeld) OnGoalContinue();
}

void StateGameGoalBall::SessionManager_OnApplicationEnteredBackground(Telvane::GameSessionStatus status) {
    using Telvane::GameSessionStatus;
    // The decision rests on the session manager's current status, not on the one passed in, which
    // only goes on to the base class.
    const GameSessionStatus session = Telvane::SessionManager::Instance()->CurrentSessionStatus();
    if ((session == GameSessionStatus::LevelPlay || session == GameSessionStatus::LevelFinish) &&
        gameState == GameState::countdown) {
        // Only the countdown is held here, since it runs on a sequence of its own. The base class
        // gets the event in every case.
        Pause(true);
        IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
    }
    StateGameMode::SessionManager_OnApplicationEnteredBackground(status);
}

void StateGameGoalBall::SessionManager_OnApplicationResumed(Telvane::GameSessionStatus status) {
    // The device's own answer: the connection checker's first answer is always no, before it has checked.
    if (Engine::Application::Current().reachability == Engine::Application::Reachability::NotReachable) {
        ScreenNoInternet& screen = *shared.ui->screenNoInternet;
        screen.SetActions({*this, [this] { ScreenNoInternet_Continue(); }});
        screen.Show(false);
    } else if (gameState == GameState::countdown && !IsPauseScreenVisible()) {
        // A countdown that the player paused before leaving stays paused behind its pause screen.
        Pause(false);
    }
    StateGameMode::SessionManager_OnApplicationResumed(status);
}

void StateGameGoalBall::ScreenNoInternet_Continue() {
    Quit();
}

// Stops the timers that could still move the match on. The flags go with them: a held round end
// left set would let a later resume start a new countdown in a match that is being left.
void StateGameGoalBall::CancelPendingCalls() {
    opponentReadyCall.Kill();
    goalCall.Kill();
    countdownResumeCall.Kill();
    roundEndHeld = false;
    goalInProgress = false;
}

void StateGameGoalBall::Quit() {
    // A second call during the quit goes straight to the base state's Quit, so the clean-up below
    // runs once per match.
    if (quiting) return StateGameBase::Quit();
    quiting = true;
    // Must precede the release of the level: a goal pause that ended later would respawn balls or
    // show a result in a match that is gone.
    CancelPendingCalls();
    StopCountdown();
    if (screenPVPStart->isVisible) screenPVPStart->Hide(false);
    StateGameMode::Quit();
}

// The ball and the opponent are objects of their own beside the arena, so they are removed here
// before the base class releases the level. Clearing goalBall keeps Exit from destroying it a
// second time.
void StateGameGoalBall::ReleaseLevel() {
    if (goalBall) Engine::Destroy(goalBall->Object());
    goalBall = nullptr;
    DestroyOpponent();
    StateGameMode::ReleaseLevel();
}

void StateGameGoalBall::Exit() {
    // The last step of this sequence is what calls ScreenFinishOver and so Quit, and
    // CancelPendingCalls leaves it alone. It is stopped here, so that no step touches the finish
    // screen after the state has been left.
    finishScreenSequence.Kill();
    CancelPendingCalls();
    StateGameMode::Exit();
    UI& ui = *shared.ui;
    for (UIItem* screen : std::initializer_list<UIItem*>{screenFinishPVP.Get(), screenPVPIngame.Get(),
                                                         screenPVPStart.Get(), ui.screenPause.Get()}) {
        if (screen && screen->isVisible) screen->Hide(true);
    }
    // A state change that skipped the quit leaves nothing of the match behind.
    if (goalBall) Engine::Destroy(goalBall->Object());
    goalBall = nullptr;
    DestroyOpponent();
    // Enter sets this before the base class starts, and it is cleared last, so it holds through
    // the whole match and its clean-up.
    GameConfig::isPVPGame = false;
}

void StateGameGoalBall::ShowModeHud(bool state) {
    // A request to show the usual run display is dropped, as ScreenPVPIngame shows the score
    // instead. Hiding still reaches the base class.
    if (!state) StateGameMode::ShowModeHud(false);
}

void StateGameGoalBall::SetActiveListeners(bool active) {
    // The base class goes first, so the pause actions set below replace any that it has set on the
    // same button and screen.
    StateGameMode::SetActiveListeners(active);
    UI& ui = *shared.ui;
    if (active) {
        GoalCollider::OnGoal.Add(*this, &StateGameGoalBall::GoalCollider_OnGoal);
        PhysicalOpponent::OnSphereDeath.Add(*this, &StateGameGoalBall::PhysicalOpponent_OnSphereDeath);
        ui.buttonGamePause->SetAction({*this, [this] { GameUI_OnPause(); }});
        ui.screenPause->SetActions(
            {*this, [this] { ScreenPause_OnResume(); }}, {*this, [this] { ScreenPause_OnQuit(); }},
            {*this, [this] { ScreenPause_OnMusic(); }}, {*this, [this] { ScreenPause_OnSound(); }}, {});
        screenFinishPVP->SetActions({*this, [this] { ScreenFinish_Claim(); }},
                                    {*this, [this] { ScreenFinish_Continue(); }});
        screenPVPStart->SetActions({*this, [this] { StartPVP_Play(); }}, {*this, [this] { StartPVP_Quit(); }},
                                   {*this, [this] { StartPVP_NameChange(); }},
                                   {*this, [this](std::string name) { StartPVP_NameChanged(name); }},
                                   {*this, [this] { StartPVP_OnOpponentReady(); }});
    } else {
        // These events are static and outlive the state, so its handlers have to be taken off, or
        // a later goal would call into a match that is over.
        GoalCollider::OnGoal.RemoveAll(*this);
        PhysicalOpponent::OnSphereDeath.RemoveAll(*this);
        screenFinishPVP->SetActions({}, {});
        screenPVPStart->SetActions({}, {}, {}, {}, {});
    }
}

}  // namespace Vessa
