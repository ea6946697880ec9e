/*
 * Runs the end of the special game modes through one common chain, with a small class for each
 * mode supplying what differs. A mode's Init stores its result and calls Begin, which pauses the
 * run, waits, finishes it, decides the reward, pays and saves it, and only then shows a screen.
 * What follows on the screen is therefore a replay: Collect animates coins or tokens that are
 * already in the balance, and Continue only logs and hands control back. If a pro mission is
 * current, its result screen can take the place of the mode's own.
 */
#include "flow/finish/MediatorGameFinishMode.h"

#include <algorithm>
#include <array>

#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/finish/ScreenFinishBanana.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/finish/ScreenFinishPortals.h"
#include "flow/finish/ScreenFinishRace.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "foundation/session/SessionManager.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/GameModesManager.h"
#include "progress/missions/Mission.h"
#include "progress/missions/MissionsManager.h"
#include "services/publisher/HalcynController.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/framework/Overlay.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/text/Localization.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;

// What sets the modes apart as plain data; the code above the subclasses reads it through rules. A
// new mode needs a row here, because RulesOf falls back to the first row for a type it does not
// find.
constexpr std::array modeFinishes{
    ModeFinishRules{.gameType = GameType::BananaFrenzy,
                    .gameMode = GameMode::BananaFrenzy,
                    .missionType = MissionType::WinBananas,
                    .waitCompleted = 1.0f,
                    .waitFailed = 1.0f,
                    .resourceContext = "LevelFinish_Banana_Collect",
                    .source = EV::Source::level_banana},
    ModeFinishRules{.gameType = GameType::Challenge,
                    .gameMode = GameMode::Challenge,
                    .missionType = MissionType::CompleteChallenge,
                    .waitCompleted = 1.8f,
                    .waitFailed = 0.0f,
                    .resourceContext = "LevelFinish_Challenge_Collect",
                    .source = EV::Source::level_challenge,
                    .decidesRewardForMission = true},
    ModeFinishRules{.gameType = GameType::SuperBonus,
                    .gameMode = GameMode::SuperBonus,
                    .waitCompleted = 2.3f,
                    .waitFailed = 2.3f,
                    .resourceContext = "LevelFinish_SBL_Collect",
                    .source = EV::Source::level_superBonusLevel,
                    .alwaysWon = true,
                    .hasMissionPath = false},
    // The portal run waits as long as its state says: 2.2 s at the gate, none after a declined revive.
    ModeFinishRules{.gameType = GameType::PortalRun,
                    .gameMode = GameMode::PortalRun,
                    .missionType = MissionType::WinPortalRun,
                    .resourceContext = "LevelFinish_PortalRun_Collect",
                    .source = EV::Source::level_portalRun},
    ModeFinishRules{.gameType = GameType::Race,
                    .gameMode = GameMode::Race,
                    .missionType = MissionType::WinRace,
                    .waitCompleted = 1.8f,
                    .waitFailed = 1.8f,
                    .resourceContext = "LevelFinish_Race_Collect",
                    .source = EV::Source::level_race},
};

constexpr float flyDelay = 0.3f;      // s from the collect to the coins' flight
constexpr float flySettle = 1.0f;     // s from the flight to the end
constexpr float tokensSettle = 3.0f;  // the same, while the daily trials' bar counts the tokens in

constexpr float flyLife = 0.5f;         // of the particles' flight
constexpr float flySeconds = 1.0f;      // of coins streaming from the reward
constexpr float balanceCountUp = 1.0f;  // s before the balance counts up

}  // namespace

// Chooses between tokens and coins for the whole finish. Pay, the screen, Collect and Continue
// each ask again, so the answer has to stay the same during one finish; otherwise the counters
// would show a different currency from the one paid.
bool MediatorGameFinishMode::PaysTokens() {
    return HalcynController::GetDailyTrialsRetest() > trialsRetest;
}

// Does not fail on an unknown type but returns the first row, the banana one. The table lives as
// long as the program, so Begin can keep a pointer into it.
const ModeFinishRules& MediatorGameFinishMode::RulesOf(GameType gameType) {
    const auto found = std::ranges::find(modeFinishes, gameType, &ModeFinishRules::gameType);
    return found != modeFinishes.end() ? *found : modeFinishes.front();
}

// Starts the chain for the subclasses. Their Init must store its own values before calling this,
// because the callbacks that begin here go on to read them.
void MediatorGameFinishMode::Begin(GameType gameType, bool runCompleted, Engine::Action<> continuation) {
    rules = &RulesOf(gameType);
    completed = runCompleted;
    onContinue = std::move(continuation);
    levelID = shared.currGameplayData->levelID;
    Telvane::SessionManager::Instance()->SetSessionStatus(Telvane::GameSessionStatus::LevelFinish);
    // Needs rules, which is set at the top of this method.
    GameModesManager::instance()->OnPlayedOption(rules->gameMode);
    // Cleared here because Pay leaves both alone on a mission's road, where they have to stay 0.
    earnedCoins = earnedCoinsCollect = 0;
    shared.ui->overlay->Show(Color::clear);
    shared.economy->PauseRun(true, {*this, [this](bool) { OnEconomyRunPaused(); }});
}

void MediatorGameFinishMode::OnDestroyMediator() {
    finishScreenSequence.Kill();
}

// Adds the clock to the record's run time, stops the play and lets the finish sound, then waits as
// long as the mode asks before finishing the run.
void MediatorGameFinishMode::OnEconomyRunPaused() {
    shared.currGameplayData->runTime += shared.economy->GetRunTime();
    if (shared.gameplay) shared.gameplay->SetInteractable(false);
    SphereSoundController::pitchScale() = 1.0f;
    if (shared.soundController) shared.soundController->OnFinishReached();
    // Even without a wait the run finishes from the next frame: the run's timer is still calling back now.
    Engine::DelayedCall(*this, WaitBeforeFinish(), [this] {
        shared.economy->FinishRun({*this, [this] { OnEconomyRunFinished(); }});
    });
}

// Picks the wait by the outcome: a completed challenge waits 1.8 s and a failed one not at all,
// while the super bonus waits 2.3 s either way.
float MediatorGameFinishMode::WaitBeforeFinish() const {
    return completed ? rules->waitCompleted : rules->waitFailed;
}

// The plain form, for modes whose screen shows only the reward. Portals, race and banana replace
// it to pass their own score as well.
void MediatorGameFinishMode::FillFinishScreen(ScreenFinish& screen) {
    screen.SetDetails(levelID, rewardCoins, rewardMultiplier);
}

// Tells whether the mission's result screen replaces the mode's own. The super bonus has this road
// switched off in its row, so it shows its usual screen and pays its coins even while a mission is
// current.
bool MediatorGameFinishMode::ForMission() const {
    return shared.currentProMission && rules->hasMissionPath;
}

void MediatorGameFinishMode::OnEconomyRunFinished() {
    const bool forMission = ForMission();
    // The challenge level decides its reward first, so that the run record reads it on the mission's road too.
    if (!forMission || rules->decidesRewardForMission) rewardCoins = DecideReward();
    // The payment comes before any screen, and it needs the reward decided just above.
    Pay();
    forMission ? ShowMissionResult() : ShowFinishScreen();
    UI& ui = *shared.ui;
    ui.overlay->Hide();
    // Each mode hides the counters it used during the run.
    HideLevelDisplays();
    if (shared.eventAnalytics) {
        const SharedGameplayData& record = *shared.currGameplayData;
        shared.eventAnalytics->LogLevelFinish(rules->gameType, record.levelID, record.runTime, record.cleanRun);
    }
}

// What the result shows is the player's as it shows: paid and stored at once, however soon the game is killed. The
// finish screen and the counters then play the pay in from the balance before it.
void MediatorGameFinishMode::Pay() {
    Economy& economy = *shared.economy;
    const bool tokens = PaysTokens();
    // A pro mission's result pays no coins; the mission is its reward.
    if (!ForMission()) earnedCoins = earnedCoinsCollect = rewardCoins;
    // Must be read before OnPay and the payment. With 200 owned and 50 earned, the counter opens
    // at 200 and then runs up to 250, although the economy holds 250 from here on.
    balanceBefore = tokens ? economy.GetGMTokens() : economy.GetCoins();
    OnPay();
    // On a mission's road earnedCoins is still 0, so this adds nothing.
    tokens ? economy.AddGMTokens(earnedCoins) : economy.AddCoins(earnedCoins);
    // Counted before SaveWon, so that the finished level and its pay are stored together.
    CountLevel();
    economy.SaveWon();
}

// Shows the mission's outcome in place of a reward. Success needs both a mission of this mode's
// type and the mode's own test: a race mission played out in a banana level counts as failed.
// screenFinish is not set on this road, which is why the later steps test it before use.
void MediatorGameFinishMode::ShowMissionResult() {
    const Mission& mission = *shared.currentProMission;
    const bool success = mission.missionType == rules->missionType && MissionSucceeded();
    ScreenFinishMission& screen = *shared.ui->screenFinishMission;
    screen.SetActions({*this, [this] { ScreenFinishMission_Claim(); }}, {*this, [this] { ScreenFinishOver(); }});
    screen.Show(false);
    screen.SetDetails(mission, success);
}

// Opens the mode's own screen over the counters for coins or, with tokens, over the daily trials.
// The counters start from balanceBefore, as the economy already holds the reward.
void MediatorGameFinishMode::ShowFinishScreen() {
    UI& ui = *shared.ui;
    const bool tokens = PaysTokens();
    if (tokens) {
        dailyTrials.Load(shared, *this, balanceBefore);
    } else {
        ui.displayKeys->Show(false);
        // The keys need no such earlier figure, since these finishes pay none.
        ui.displayKeys->SetNumberOfStars(shared.economy->GetKeys());
        ui.displayCoins->Show(false);
        ui.displayCoins->SetValue(balanceBefore);
        ui.SetActiveDisplayRVTickets(true, shared.economy->GetRVTickets(), false);
    }
    // Kept in the member, because Collect, FlyCoins and ScreenFinishOver work on whichever screen
    // the mode chose.
    screenFinish = PrepareFinishScreen();
    ScreenFinish& screen = *screenFinish;
    // The reward collects itself, with no claim: a multiplier toy that the template carries would sweep for nothing.
    screen.isActiveRewardMultiplier = false;
    screen.Show(false);
    // Collect is both the screen's continue action and the target of the timer below.
    screen.SetActions({}, {*this, [this] { Collect(); }}, {});
    FillFinishScreen(screen);
    screen.SetReplacementRerwardIcon(tokens);
    // No buttons: the reward collects itself.
    screen.HideButtons();
    screen.buttonClaim->Hide(true);
    screen.HideButtonContinue(true);
    Engine::DelayedCall(*this, collectDelay, [this] { Collect(); });
}

// Plays the pay in without changing the balance, so running it again would repeat the show and not
// the payment. With coins the whole takes 0.3 + 1.0 = 1.3 s, with tokens 0.3 + 3.0 = 3.3 s, as the
// bar needs longer to count.
void MediatorGameFinishMode::Collect() {
    if (screenFinish) screenFinish->HideButtons();
    shared.ui->overlay->Show(Color::clear);
    // If Collect is called a second time, the first sequence is dropped, so that two of them do
    // not both reach ScreenFinishOver.
    finishScreenSequence.Kill();
    const bool tokens = PaysTokens();
    finishScreenSequence.Start(*this)
        .Wait(flyDelay)
        .Call([this, tokens] {
            if (!tokens) return FlyCoins();
            dailyTrials.FlyTokens(shared, screenFinish ? screenFinish->RewardIcon() : nullptr, earnedCoins);
        })
        .Wait(tokens ? tokensSettle : flySettle)
        .Call([this] { ScreenFinishOver(); });
}

// The target is the economy's balance as it stands, with nothing added: Pay has already put the
// reward in. Adding earnedCoins here would count it twice.
void MediatorGameFinishMode::FlyCoins() {
    CoinParticles& particles = *shared.ui->coinParticlesSmall;
    if (screenFinish) particles.source = screenFinish->RewardIcon();
    particles.Show(flySeconds, flyLife);
    shared.ui->displayCoins->SetValueAnimated(shared.economy->GetCoins(), balanceCountUp);
}

// Lets the player complete a failed mission with an RV ticket. The mission changes only in the
// callback, which completes it, saves the missions and the economy, and then closes the screen.
void MediatorGameFinishMode::ScreenFinishMission_Claim() {
    shared.ConsumeRVTicket(Telvane::AdPlacement::MissionSkipFail);
    shared.currGameplayData->adsSkippedRV.push_back(Telvane::AdPlacement::MissionSkipFail);
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), {*this, [this] {
                                                                    // Tested again because the callback may come later
                                                                    // than the press that started it.
                                                                    if (shared.currentProMission)
                                                                        shared.currentProMission->ForceComplete();
                                                                    if (shared.missionsManager)
                                                                        shared.missionsManager->Save();
                                                                    shared.economy->SaveWon();
                                                                    // Must be set before ScreenFinishOver, which goes on
                                                                    // to Continue, where it is read.
                                                                    skipped = true;
                                                                    ScreenFinishOver();
                                                                }});
}

// The way out for both roads. Only the screen that is visible gets hidden, so the method need not
// know whether the mission's result or the mode's own screen was open.
void MediatorGameFinishMode::ScreenFinishOver() {
    UI& ui = *shared.ui;
    ui.overlay->Hide();
    if (screenFinish && screenFinish->isVisible) screenFinish->Hide(false);
    if (ui.screenFinishMission->isVisible) ui.screenFinishMission->Hide(false);
    ui.SetActiveDisplayRVTickets(false, -1, false);
    if (dailyTrials.IsLoading()) dailyTrials.Close(shared);
    Continue();
}

// Pays nothing, as the money went in before the screen opened. It settles the coin counter on the
// true balance, completes the record before the events that take it, and gives control back.
void MediatorGameFinishMode::Continue() {
    Economy& economy = *shared.economy;
    SharedGameplayData& record = *shared.currGameplayData;
    const bool tokens = PaysTokens();
    shared.ui->displayCoins->SetValueAnimated(economy.GetCoins(), 0.0f);
    // Nothing is logged for a mission's result, where earnedCoinsCollect stays 0.
    if (shared.analyticsFacade && earnedCoinsCollect > 0) {
        shared.analyticsFacade->LogResources(tokens ? EV::ResCurrency::GMToken : EV::ResCurrency::Coin,
                                             EV::ResAction::Earn, rules->resourceContext, earnedCoinsCollect,
                                             economy.GetLastUnlockedLevel());
    }
    if (shared.eventAnalytics && !tokens) {
        const int received = earnedCoins + (skipped ? rewardCoins : 0);
        shared.eventAnalytics->LogCollect(rules->source, EV::Trigger::endOfCoreGame,
                                          skipped ? EV::UserAction::claim_x2 : EV::UserAction::no_thanks,
                                          EV::OfferNames::collectAtFinish, {.coins = received});
    }
    // Tokens are not coins earned.
    if (!tokens) record.totalEarnedCoinsAmount = earnedCoins;
    // Only the challenge and the portal run can be logged as lost here: super bonus, race and
    // banana pass true to Begin, whatever the place or the count.
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogGameModeEnd(
            record, completed || rules->alwaysWon ? EV::GameResult::won : EV::GameResult::lost);
        shared.eventAnalytics->LogGameplayEnd(record, EV::GETrigger::finish);
    }
    // Called before DestroyMediator, because the callback belongs to the object that is about to
    // go.
    if (onContinue) onContinue();
    DestroyMediator();
}

Engine::Ref<MediatorGameFinishCL> MediatorGameFinishCL::Create(SharedData& shared, int runCollectedCoins,
                                                               bool completed, Engine::Action<> onContinue) {
    return Open<MediatorGameFinishCL>(shared, runCollectedCoins, completed, std::move(onContinue));
}

void MediatorGameFinishCL::Init(int collectedCoins, bool runCompleted, Engine::Action<> continuation) {
    runCollectedCoins = collectedCoins;
    Begin(GameType::Challenge, runCompleted, std::move(continuation));
}

// The reward is fixed by the outcome and does not depend on the coins picked up. A completed run
// also records a fixed number of coins, so that the record fits the reward; a failed one gets the
// least reward, noted as free coins.
int MediatorGameFinishCL::DecideReward() {
    SharedGameplayData& record = *shared.currGameplayData;
    if (completed) {
        record.runCollectedPhysicalCoins = completedCoinsRecorded;
        return completedReward;
    }
    record.freeCoinsAmount = leastReward;
    return leastReward;
}

// The one mode here whose title depends on the outcome, so it is set anew each time the screen is
// prepared.
Engine::Ref<ScreenFinish> MediatorGameFinishCL::PrepareFinishScreen() {
    ScreenFinish& screen = *shared.ui->screenFinishChallengeLevel;
    Localization::Localize(screen.titleLabel.Get(), completed ? &Localization::txtChallengeLevelCompleted
                                                              : &Localization::txtChallengeLevelFinished);
    return screen;
}

void MediatorGameFinishCL::HideLevelDisplays() {
    shared.ui->levelCoinsDisplay->Hide(false);
}

void MediatorGameFinishCL::CountLevel() {
    shared.economy->AddChallengeLevel();
}

Engine::Ref<MediatorGameFinishSBL> MediatorGameFinishSBL::Create(SharedData& shared, Engine::Action<> onContinue) {
    return Open<MediatorGameFinishSBL>(shared, std::move(onContinue));
}

// Reports the run as completed in every case, since this level cannot be lost.
void MediatorGameFinishSBL::Init(Engine::Action<> continuation) {
    Begin(GameType::SuperBonus, true, std::move(continuation));
}

// With nothing collected the least reward is paid as it is, without multiplying; from one piece
// upwards each is worth perCoinReward.
int MediatorGameFinishSBL::RewardFor(int collected) {
    return collected > 0 ? collected * EconomySettings::perCoinReward : leastReward;
}

int MediatorGameFinishSBL::DecideReward() {
    SharedGameplayData& record = *shared.currGameplayData;
    // With the daily trials the run gathers world tokens in place of coins, and is paid for those.
    const int collected = PaysTokens() ? record.runCollectedPhysicalWorldTokens : record.runCollectedPhysicalCoins;
    // Uses the same test as RewardFor, so the record shows free coins exactly when the least
    // reward is paid. Change both together.
    record.freeCoinsAmount = collected > 0 ? 0 : leastReward;
    return RewardFor(collected);
}

Engine::Ref<ScreenFinish> MediatorGameFinishSBL::PrepareFinishScreen() {
    ScreenFinish& screen = *shared.ui->screenFinishSBL;
    Localization::Localize(screen.titleLabel.Get(), &Localization::txtSuperBonusLevelCompleted);
    return screen;
}

// The run may have counted coins or world tokens, so both counters are hidden.
void MediatorGameFinishSBL::HideLevelDisplays() {
    shared.ui->levelCoinsDisplay->Hide(false);
    shared.ui->levelWorldTokensDisplay->Hide(false);
}

void MediatorGameFinishSBL::CountLevel() {
    shared.economy->AddSuperBonusLevel();
}

// Runs after the old balance has been read and before the reward is added, so SaveWon at the end
// of Pay stores its effect too.
void MediatorGameFinishSBL::OnPay() {
    shared.economy->OnFinishedSuperBonus();
}

Engine::Ref<MediatorGameFinishPortals> MediatorGameFinishPortals::Create(SharedData& shared, bool completed,
                                                                         int portalsFinish, int portalsTotal,
                                                                         float screenDelay,
                                                                         Engine::Action<> onContinue) {
    return Open<MediatorGameFinishPortals>(shared, completed, portalsFinish, portalsTotal, screenDelay,
                                           std::move(onContinue));
}

void MediatorGameFinishPortals::Init(bool runCompleted, int finished, int total, float delay,
                                     Engine::Action<> continuation) {
    portalsFinish = finished;
    portalsTotal = total;
    screenFinishDelay = delay;
    Begin(GameType::PortalRun, runCompleted, std::move(continuation));
}

// The full reward asks for one more than the total. With 5 portals, 6 gives completedReward, 5
// gives 5 * perPortalReward and 0 gives the least reward. The test for the full count has to come
// first, since the second one would also accept it.
int MediatorGameFinishPortals::RewardFor(int finished, int total) {
    if (finished == total + 1) return completedReward;
    if (finished >= 1) return finished * perPortalReward;
    return leastReward;
}

int MediatorGameFinishPortals::DecideReward() {
    const int reward = RewardFor(portalsFinish, portalsTotal);
    // Follows the last case of RewardFor: without a single portal the pay is a gift and is
    // recorded as free coins.
    shared.currGameplayData->freeCoinsAmount = portalsFinish >= 1 ? 0 : leastReward;
    return reward;
}

Engine::Ref<ScreenFinish> MediatorGameFinishPortals::PrepareFinishScreen() {
    return Engine::Ref<ScreenFinish>(shared.ui->screenFinishPortalRunLevel);
}

// The cast holds because PrepareFinishScreen returns the portal screen; if that choice changes,
// this has to change with it. The screen's own SetDetails also takes the portals reached.
void MediatorGameFinishPortals::FillFinishScreen(ScreenFinish& screen) {
    auto& portals = static_cast<ScreenFinishPortals&>(screen);
    portals.SetDetails(levelID, rewardCoins, rewardMultiplier, portalsFinish);
}

Engine::Ref<MediatorGameFinishRL> MediatorGameFinishRL::Create(SharedData& shared, int raceFinishPlace,
                                                               Engine::Action<> onContinue) {
    return Open<MediatorGameFinishRL>(shared, raceFinishPlace, std::move(onContinue));
}

// A race counts as completed at any place; the place affects only the reward and what the screen
// shows.
void MediatorGameFinishRL::Init(int place, Engine::Action<> continuation) {
    raceFinishPlace = place;
    Begin(GameType::Race, true, std::move(continuation));
}

// Pays less for each place further back: place 1 earns (placesPaid - 1) * rewardPerPlace, and the
// place before placesPaid earns it once. From placesPaid on the product is zero or negative, so
// the same single rewardPerPlace is paid as a floor.
int MediatorGameFinishRL::RewardFor(int place) {
    const int reward = (placesPaid - place) * rewardPerPlace;
    return reward > 0 ? reward : rewardPerPlace;
}

int MediatorGameFinishRL::DecideReward() {
    const int reward = RewardFor(raceFinishPlace);
    // The record gets a coin count worked back from the reward, not one gathered on the track: a
    // reward of 50 is noted as 5.
    shared.currGameplayData->runCollectedPhysicalCoins = reward / 10;
    return reward;
}

Engine::Ref<ScreenFinish> MediatorGameFinishRL::PrepareFinishScreen() {
    return shared.ui->screenFinishRaceLevel;
}

// Relies on PrepareFinishScreen returning the race screen, whose SetDetails takes the place as
// well.
void MediatorGameFinishRL::FillFinishScreen(ScreenFinish& screen) {
    static_cast<ScreenFinishRace&>(screen).SetDetails(levelID, rewardCoins, rewardMultiplier, raceFinishPlace);
}

void MediatorGameFinishRL::CountLevel() {
    shared.economy->AddRaceLevel();
}

Engine::Ref<MediatorGameFinishBanana> MediatorGameFinishBanana::Create(SharedData& shared, int bananaCount,
                                                                       Engine::Action<> onContinue) {
    return Open<MediatorGameFinishBanana>(shared, bananaCount, std::move(onContinue));
}

void MediatorGameFinishBanana::Init(int bananas, Engine::Action<> continuation) {
    bananaCount = bananas;
    Begin(GameType::BananaFrenzy, true, std::move(continuation));
}

// Pays by the banana, with the least reward as a gift when there are none. Both branches write
// freeCoinsAmount, so no earlier value stays in the record.
int MediatorGameFinishBanana::DecideReward() {
    SharedGameplayData& record = *shared.currGameplayData;
    if (bananaCount <= 0) {
        record.freeCoinsAmount = leastReward;
        return leastReward;
    }
    record.freeCoinsAmount = 0;
    return bananaCount * rewardPerBanana;
}

// Reaching the goal exactly is enough: with a goal of 20, 20 bananas succeed and 19 do not.
// Without a current mission the answer is false.
bool MediatorGameFinishBanana::MissionSucceeded() const {
    return shared.currentProMission && bananaCount >= shared.currentProMission->IntGoal();
}

Engine::Ref<ScreenFinish> MediatorGameFinishBanana::PrepareFinishScreen() {
    return shared.ui->screenFinishBananaLevel;
}

void MediatorGameFinishBanana::FillFinishScreen(ScreenFinish& screen) {
    // Passes -1 where the other modes pass levelID, and adds the banana count. The cast relies on
    // PrepareFinishScreen returning the banana screen.
    static_cast<ScreenFinishBanana&>(screen).SetDetails(-1, rewardCoins, rewardMultiplier, bananaCount);
}

}  // namespace Vessa
