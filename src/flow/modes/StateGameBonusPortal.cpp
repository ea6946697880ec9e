/*
 * Plays the bonus level a campaign run enters through a portal and books what it earns on that
 * saved run. ChooseLevelID sets portalsPlayed, which BuildLevel and PrepareLevel then read for
 * courses, theme and skins, and BuildLevel sets the composite level on which PlaceGates stands the
 * two gates. Once loaded, the level is reset, the ball pushed off and the coins doubled if the
 * clover is full. Coins go into this run's record and, when there is one, the saved run's record
 * as well, so a reset has to take them out of both. Both a win and a loss end in FinishGame, which
 * returns to the saved run.
 */
#include "flow/modes/StateGameBonusPortal.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/rewards/ButtonClover.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/RunBall.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/level/gates/GatePlacement.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/Skins.h"
#include "progress/seasons/SeasonDetails.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"

namespace Vessa {
namespace {

using Action = AnalyticsFacade::BonusPortalLevelAction;

// Compared with the last unlocked level: 19 still gives two courses, 20 gives three.
constexpr int threePartsFromLevel = 20;
constexpr int seedPerPortal = 5;
constexpr int environmentStep = 5;  // the portal showed the sky of this many levels on
constexpr std::string_view coursePrefix = "newbonus";
constexpr int fullClover = 4;
constexpr float doubleCoinsAfter = 0.5f;    // s
constexpr float finishShortOfPoint = 3.0f;  // m back from the finish point, where the ball comes to rest
constexpr float pushAtStart = 250.0f;
constexpr float fade = 0.5f;  // s
const Color goColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

/// Both bounds included.
int Between(int low, int high) {
    // Range leaves out its upper bound, so one is added: Between(21, 25) can return 25.
    return Engine::Random::Range(low, high + 1);
}

}  // namespace

StateGameBonusPortal::StateGameBonusPortal(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::BonusPortal) {}

// The draw depends only on the two arguments, so the same portal count on the same side of level
// 20 gives the same courses again. Adding, removing or reordering a random call changes the
// courses for every seed.
std::vector<int> StateGameBonusPortal::ComposeParts(int portalsPlayed, int lastUnlockedLevel) {
    // The count is widened to 64 bits before the multiplication, so the product cannot overflow an
    // int. With 3 portals played the seed is 15.
    const Engine::Random::ScopedSeed seed(std::int64_t{seedPerPortal} * portalsPlayed);
    if (lastUnlockedLevel < threePartsFromLevel) {
        // The two ranges, 21 to 25 and 26 to 31, share no number, so a course cannot follow
        // itself.
        const int first = Between(21, 25);
        return {first, Between(26, 31)};
    }
    std::vector<int> parts;
    // This first value picks one of two patterns of ranges. In both, the three ranges are
    // disjoint, so the three courses always differ.
    if (Engine::Random::Value() > 0.5f) {
        for (const auto& [low, high] : {std::pair{1, 10}, {21, 31}, {11, 20}}) parts.push_back(Between(low, high));
    } else {
        for (const auto& [low, high] : {std::pair{21, 25}, {1, 20}, {26, 31}}) parts.push_back(Between(low, high));
    }
    return parts;
}

// The trigger and source are set before the base entry, so that events logged during it can
// already carry them. The inRace flag raised here is lowered again in Exit.
void StateGameBonusPortal::Enter() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->SetGameModeMetadata(EventVocabulary::GameTrigger::portal,
                                                   EventVocabulary::GameSource::level);
    }
    StateGameMode::Enter();
    if (ball && ball->Target()) ball->Target()->inRace = true;
    LogPortalAction(Action::Entered);
}

void StateGameBonusPortal::LogPortalAction(AnalyticsFacade::BonusPortalLevelAction action) const {
    // Actions are reported under the campaign level the player came from, not under the bonus
    // level's own number; without a saved run the source is 0.
    const int source = shared.resumeGameplayData ? shared.resumeGameplayData->resumeLevelID : 0;
    AnalyticsFacade::LogBonusPortalLevelAction(source, action);
}

int StateGameBonusPortal::ChooseLevelID() {
    Economy& economy = Wallet();
    // Read before this portal is recorded, so that it counts only the earlier ones. With 6 played,
    // the level is number 7, while the seed, theme and skins are worked out from 6.
    portalsPlayed = economy.GetLastBonusPortalLevel();
    // The source's portal stays hidden when the player comes back to it.
    economy.AddBonusPortalLevel(Levels().currentLevelID);
    return portalsPlayed + 1;
}

Engine::Ref<Level> StateGameBonusPortal::BuildLevel() {
    CompositeLevel& composite = CompositeLevel::Create("CompositeLevel");
    composite.initSpawnpoints = true;
    // PlaceGates dereferences this pointer, so it must be set before the gates are placed.
    currentCompositeLevel = &composite;
    // The courses are joined in the order ComposeParts gives them: the first gets the start gate
    // and the last the finish gate.
    for (const int part : ComposeParts(portalsPlayed, Wallet().GetLastUnlockedLevel()))
        composite.AddLevel(ResourceHandler::LoadLevel(part, 1, coursePrefix));
    return &composite;
}

// Everything here follows portalsPlayed, not the campaign level, so the look changes with each
// portal entered. Theme, skins and coins are set before Init, so that they are in place when the
// level is initialised.
void StateGameBonusPortal::PrepareLevel(Level& level) {
    level.SetTheme(ResourceHandler::LoadLevelTheme(EconomySettings::GetRealisticLevelTheme(portalsPlayed)));
    const SeasonDetails* season = SeasonDetails::CurrentSeasonDetails();
    const bool seasonOpen = season && SeasonDetails::CurrentSeasonStatus() == SeasonStatus::Open;
    // An open season's own environment wins. Otherwise the sky is taken environmentStep further
    // on: after 2 portals, the one for 7. CurrentLevel_OnLoaded applies it through environmentID.
    const int environment = seasonOpen ? season->prizeEnvironmentID
                                       : EconomySettings::GetRealisticEnvironment(portalsPlayed + environmentStep);
    level.environmentID = std::to_string(environment);
    level.skins.skinBoxes = EconomySettings::GetSkinBox(portalsPlayed);
    level.skins.skinCrates = EconomySettings::GetSkinCrate(portalsPlayed);
    level.skins.skinWalls = EconomySettings::GetSkinWall(portalsPlayed);
    level.skins.skinSpikes = EconomySettings::GetSkinSpike(portalsPlayed);
    level.skins.skinSliders = EconomySettings::GetSkinSlider(portalsPlayed);
    level.skins.skinHammers = EconomySettings::GetSkinHammer(portalsPlayed);
    level.skins.skinPropellers = EconomySettings::GetSkinPropeller(portalsPlayed);
    level.skins.skinBarriers = EconomySettings::GetSkinBarrier(portalsPlayed);
    level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    // The bonus level starts at the origin.
    level.Init(Vector3(0.0f), Math::identity, true);
}

void StateGameBonusPortal::PlaceGates() {
    CompositeLevel& composite = *currentCompositeLevel;
    // With no courses there is nothing to stand the gates on, and front() and back() would be
    // undefined.
    if (composite.levels.empty()) return;
    // Both gates come from the same finish gate resource; only the barrier, the place and the name
    // tell them apart. The barrier is fully open (1) at the finish and closed (0) at the start.
    const auto place = [&](const OrientedPoint& location, float opened, std::string_view name) {
        const auto gate = ResourceHandler::GetFinishGate();
        gate->Object().SetName(std::string(name));
        gate->SetOpenBarrier(opened);
        gate->SetTerrainLook(false, false, composite.levelTheme);
        gate->Object().SetActive(true);
        // The parent is dropped before the position is set, so that no parent's transform shifts
        // the gate.
        gate->GetTransform().SetParent(nullptr);
        gate->GetTransform().SetAsLastSibling();
        gate->GetTransform().SetPositionAndRotation(location.position, location.rotation);
        return gate;
    };
    // One pair of gates serves the whole composite: the finish stands on the last course and the
    // start on the first, with none in between.
    currentFinishGate = place(FinishGateLocation(*composite.levels.back()), 1.0f, "Composite Level Gate Finish");
    currentStartGate = place(StartGateLocation(*composite.levels.front()), 0.0f, "Composite Level Gate Start");
    composite.gateFinish = currentFinishGate;
    composite.gateStart = currentStartGate;
}

void StateGameBonusPortal::SetUpEnvironment() {
    // The level brought its own sky and theme.
    RetiredAnalytics::LogIngameFeaturesAction(RetiredAnalytics::IGFeature::BonusLevelPortal,
                                              RetiredAnalytics::IGFeatureAction::Claim,
                                              Wallet().GetLastUnlockedLevel());
}

// The order matters: the coins are counted, then Reset clears the counters and restarts the level,
// and only then does the ball get its push.
void StateGameBonusPortal::CurrentLevel_OnLoaded() {
    season.Prepare(*currentLevel, true);
    season.SetActive(true);
    SetActiveListeners(true);
    EnvironmentSetter::instance().SetUpEnvironment(currentLevel->environmentID);
    if (ball) ball->ClearCameraPaths();
    // Counted before any doubling, so this is the number of coins, not their worth.
    Record().physicalCoinsAvailableOnLevel = currentLevel->GetCollectablesCount(CollectableTypes::coin);
    Reset();
    StartStep();
    if (ball) ball->PushForward(pushAtStart);
    // The worth doubles from this moment through CoinWorth, while the level's own coins are
    // doubled half a second later. A coin taken in between already counts as two.
    isDoubleCoins = Wallet().GetCloverLeaves() == fullClover;
    if (isDoubleCoins) PlayCloverFull();
    ShowModeHud(true);
    hud.Notify("GO!", goColor);
    startSpawnPoint = currentLevel->GetStartSpawnPoint(Space::World);
    shared.ui->HideTransitionScreen(fade);
    // The finish gate becomes a portal showing the environment of the campaign run it leads back
    // to, so it needs a saved run.
    if (currentFinishGate && shared.resumeGameplayData)
        currentFinishGate->SetActivePortal(true, shared.resumeGameplayData->resumeEnvironmentID);
}

void StateGameBonusPortal::PlayCloverFull() {
    ButtonClover& clover = *shared.ui->buttonClover;
    clover.Show(false);
    clover.SetActiveLeavesCount(Wallet().GetCloverLeaves());
    clover.AnimateFull(0.0f, false);
    // The call is bound to this state, and half a second later the level may be gone, which is why
    // MakeLevelDoubleCoins checks it.
    Engine::DelayedCall(*this, doubleCoinsAfter, [this] { MakeLevelDoubleCoins(); });
}

void StateGameBonusPortal::MakeLevelDoubleCoins() {
    if (currentLevel) currentLevel->DoubleTheCoins();
}

OrientedPoint StateGameBonusPortal::StartSpawnPoint() const {
    return currentLevel->GetStartSpawnPoint(Space::World);
}

// Starts the run over without rebuilding the level. isDoubleCoins is left alone, so a full clover
// still counts after a restart.
void StateGameBonusPortal::Reset() {
    SharedGameplayData& record = Record();
    gameState = GameState::runNotStarted;
    record.currentSpawnpointNumber = -1;
    record.currentSpawnpointDeaths = 0;
    userUsedUIRespawnButton = false;
    // What this run had added to the saved run is taken back with it.
    if (shared.resumeGameplayData) {
        shared.resumeGameplayData->bonusPortalCollectedPhysicalCoins = 0;
        // Must come before this run's own counter is cleared. If the saved run holds 50 coins, 12
        // of them from here, it goes back to 38; with the counter already at 0, the 12 would stay
        // and be earned again.
        shared.resumeGameplayData->runCollectedPhysicalCoins -= record.runCollectedPhysicalCoins;
    }
    record.runCollectedPhysicalCoins = 0;
    record.physicalCoinsCollectedOnLevel = 0;
    Wallet().ResetRun();
    RestartLevel();
}

void StateGameBonusPortal::StartRunContinue() {
    StateGameMode::StartRunContinue();
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeStart(Record());
}

// Progress is measured only while the run is going, so a fall or the finish leaves the last value
// for the reports. A progress of 0.376 becomes 38 percent, and the clamp keeps the result between
// 0 and 100.
void StateGameBonusPortal::RunRule() {
    if (gameState != GameState::runInProgress) return;
    currentLevelProgress01 = std::clamp(currentLevel->GetStartToFinishProgress(ball->Position()), 0.0f, 1.0f);
    Record().levelProgressPercent = Math::RoundToInt(currentLevelProgress01 * 100.0f);
}

// With a full clover, one coin adds 2 to each of the four counters. Reset relies on the run's
// counter and the saved run's counter growing by the same amount.
void StateGameBonusPortal::OnCoin(const Vector3& position) {
    const int worth = CoinWorth();
    SharedGameplayData& record = Record();
    record.runCollectedPhysicalCoins += worth;
    record.physicalCoinsCollectedOnLevel += worth;
    // The campaign's finish pays them with its own.
    if (shared.resumeGameplayData) {
        shared.resumeGameplayData->bonusPortalCollectedPhysicalCoins += worth;
        shared.resumeGameplayData->runCollectedPhysicalCoins += worth;
    }
    // The display shows the reward, that is the coins times perCoinReward, not the number of
    // coins.
    hud.SetLevelCoins(record.runCollectedPhysicalCoins * EconomySettings::perCoinReward, true);
    ShowCoinTaken(position);
}

void StateGameBonusPortal::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    // The spawnpoint number is read from the record after the base handler has run, and only for a
    // collider that is one of this level's spawnpoints.
    StateGameMode::Gameplay_OnSpawnpointReached(collider);
    if (!currentLevel->HaveSpawnpoint(&collider)) return;
    SharedGameplayData& record = Record();
    record.resumeActivatedSpawnpoints.push_back(record.currentSpawnpointNumber);
    constexpr int millisecondsPerSecond = 1000;
    if (shared.eventAnalytics) {
        // Both times are in milliseconds and the division drops the rest: 12000 + 3900 gives 15
        // seconds.
        shared.eventAnalytics->LogGameModeCheckpoints(record,
                                                      (record.runTime + Wallet().GetRunTime()) / millisecondsPerSecond);
    }
}

// Fail is logged at the offer, before the player has chosen, so it is followed by either Revive or
// SkipRevive. A revived run therefore still has a Fail in its reports.
void StateGameBonusPortal::OnReviveOffered() {
    Record().runTime = Wallet().GetRunTime();
    LogPortalAction(Action::Fail);
}

void StateGameBonusPortal::ScreenRevive_OnRevive() {
    if (shared.resumeGameplayData) shared.resumeGameplayData->adsSkippedRV.push_back(Telvane::AdPlacement::Revive);
    if (shared.eventAnalytics) {
        using EV = EventVocabulary;
        // Opened before the base handler, so that it precedes the matching EndRV in
        // OnRewardedSuccess_Revive however soon the reward comes. Both use the Revive placement.
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_portal, EV::Trigger::coreGame, EV::UserAction::revive,
                                              Telvane::AdPlacement::Revive);
    }
    StateGameMode::ScreenRevive_OnRevive();
}

void StateGameBonusPortal::OnRewardedSuccess_Revive() {
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::Revive, EventVocabulary::OfferNames::levelPortalRevive,
                                     {.items = {{EventVocabulary::OfferItems::revive, 1}}});
    }
    // Counted on the saved run, because the bonus level has no finish screen of its own to show
    // it.
    if (shared.resumeGameplayData) shared.resumeGameplayData->bonusPortalRevives += 1;
    StateGameMode::OnRewardedSuccess_Revive();
    LogPortalAction(Action::Revive);
}

void StateGameBonusPortal::ScreenRevive_OnContinue() {
    // Logged first, since the base handler goes on to end the level and the source level is read
    // from the saved run.
    LogPortalAction(Action::SkipRevive);
    StateGameMode::ScreenRevive_OnContinue();
}

void StateGameBonusPortal::FinishGate_OnGateEnter(FinishGate& gate) {
    // The start gate is the same kind of object, so only the stored finish gate is let through.
    if (currentFinishGate.Get() != &gate) return;
    const OrientedPoint finish = currentLevel->GetPointFinish(Space::World);
    if (ball) {
        // The offset is applied in the finish point's own frame, so the ball rests 3 m behind it
        // whichever way the gate faces.
        ball->Stop(true, finish.TransformOrientedPoint({Math::back * finishShortOfPoint, Math::identity}));
        ball->SetCameraMode(CameraMode::gameFinishPortals);
    }
    // The ball is stopped in any state, but the finish is booked only once: FinishGame leaves
    // runInProgress, so entering again ends here.
    if (gameState != GameState::runInProgress) return;
    Record().currentSpawnpointNumber = 100;
    // Set by hand, because the last RunRule may have measured a little less, such as 98.
    Record().levelProgressPercent = 100;
    LogPortalAction(Action::Finish);
    // Must be set before FinishGame, which hands control back to the saved run.
    if (shared.resumeGameplayData) shared.resumeGameplayData->bonusPortalFinish = true;
    FinishGame(true);
    GameEvents::Fire_OnLevelFinish(GameType::BonusPortal);
}

// The result only changes what is reported: a lost run returns the same way, and its coins stay on
// the saved run because only Reset removes them. The report is sent before the return, while this
// run's record is still current.
void StateGameBonusPortal::FinishGame(bool completed) {
    gameState = GameState::runFinished;
    ShowModeHud(false);
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    if (shared.eventAnalytics) {
        using Result = EventVocabulary::GameResult;
        shared.eventAnalytics->LogGameModeEnd(Record(), completed ? Result::won : Result::lost);
    }
    // No finish screen: straight back to the campaign run, which pays what was collected here.
    ReturnToSavedRun(true);
}

// Hides more than it shows: the clover is shown by PlayCloverFull, and the tabs and exit button
// are hidden whether or not they were on show.
void StateGameBonusPortal::ShowModeHud(bool state) {
    UI& ui = *shared.ui;
    if (state) {
        ui.buttonGamePause->Show(false);
        ui.levelCoinsDisplay->Show(false);
        ui.levelCoinsDisplay->SetValue(0);
        return;
    }
    ui.buttonGamePause->Hide(false);
    ui.levelProgressDisplayTabs->Hide(false);
    ui.levelCoinsDisplay->Hide(false);
    ui.buttonGameExit->Hide(false);
    ui.buttonClover->Hide(false);
}

void StateGameBonusPortal::GameUI_OnExit() {
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    // Copied before the report, so that the end event carries the time played.
    Record().runTime = Wallet().GetRunTime();
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameModeEnd(Record(), EventVocabulary::GameResult::exit);
    Quit();
}

void StateGameBonusPortal::Exit() {
    // The season's items sit in the level's parts, so they are switched off and cleared before the
    // base exit.
    season.SetActive(false);
    season.Clear();
    StateGameMode::Exit();
    if (ball && ball->Target()) ball->Target()->inRace = false;
    // Back under the player's own world.
    shared.SetUpEnvironment();
}

}  // namespace Vessa
