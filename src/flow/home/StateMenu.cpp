/*
 * Runs home: Enter readies the ball and the level behind the menu, fills the bars and buttons,
 * gives the popup chain its turn and then opens a tab, while Exit lets go of the listeners and
 * closes windows. Taps arrive through the actions that AddOrRemoveListeners sets, and lead to a
 * mediator's window over home or to another state. The mediators are kept as members, so that
 * handlers can refuse a second opening while a window is alive and OnTabChange can close what
 * another tab left open. The autoOpen flags choose the tab on entry and hold back the popups.
 */
#include "flow/home/StateMenu.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "flow/ads/IdleInterstitialManager.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/gamemodes/GameModeStates.h"
#include "flow/gamemodes/MediatorPickGame.h"
#include "flow/gamemodes/MediatorPickGameHome.h"
#include "flow/garage/StateBallsCollection.h"
#include "flow/garage/StateBallsProgression.h"
#include "flow/home/HomeTabBar.h"
#include "flow/home/HomeTabBarButton.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/home/ScreenRateUs.h"
#include "flow/hub/BaseMediator.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/missions/ButtonMissions.h"
#include "flow/missions/MediatorMissions.h"
#include "flow/modes/ProModes.h"
#include "flow/modes/StateGamePractice.h"
#include "flow/modes/StateGameRaces.h"
#include "flow/races/MediatorRaces.h"
#include "flow/races/MediatorRacesLeaderboard.h"
#include "flow/rewards/ButtonClover.h"
#include "flow/rewards/MediatorCloverDetails.h"
#include "flow/roadtrip/MediatorRoadTrip.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/run/StateGameBase.h"
#include "flow/season/MediatorSeasonScreenDetails.h"
#include "flow/season/SeasonScreens.h"
#include "flow/settings/MediatorSettings.h"
#include "flow/shop/MediatorShop.h"
#include "flow/worlds/MediatorWorldsCollection.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/device/DeepLinkingHandler.h"
#include "foundation/session/GameSessionStatus.h"
#include "foundation/session/SessionManager.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/LevelShaderWarmup.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/Space.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/missions/MissionsManager.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/ads/AdController.h"
#include "services/publisher/HalcynController.h"
#include "services/publisher/HvCrossPromoInstance.h"
#include "ui/buttons/ButtonWorldsCollection.h"
#include "ui/buttons/UIButton.h"
#include "ui/buttons/UIButtonShine.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/LevelsGroupDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/framework/Overlay.h"
#include "ui/rewards/RewardedAdButton.h"

namespace Vessa {

class StateGame;

namespace {

using Action = EventVocabulary::HomeScreenAction;

constexpr Vector2 levelsGroupPlace{0.0f, -290.0f};
constexpr float transitionHideSeconds = 0.3f;
constexpr float proModeFade = 0.5f;  // s of the transition before a pro mission's mode
/// The call to play waits for home to settle.
constexpr float ctaDelay = 2.666f;         // s
constexpr float unloadDelay = 0.2f;        // s
constexpr float worldsUnloadDelay = 1.0f;  // s after the collection closes
/// Below these the tabs stay locked.
constexpr int cardsTabLevel = 13;
constexpr int racesTabLevel = 15;
/// From here the garage's tab tells of a ball that the player can afford.
constexpr int garageNotificationLevel = 5;
// The test is strict, so the clover first shows at level 6.
constexpr int firstCloverButtonLevel = 5;  // the clover shows on home above it
constexpr float cloverFullDelay = 1.5f;    // s before a full clover bursts on home
/// Above this the worlds' screens call the cards "trials".
constexpr int trialsRetest = 3;
/// The shadow over the tab bar, by the tab that is open.
constexpr float racesShadow = 0.3f;
constexpr float shopShadow = 0.5f;
constexpr float usualShadow = 0.2f;
/// Missions show above this level, when the remote value allows them.
constexpr int missionsLevel = 6;
// The remote value has to be greater than this: 1 still keeps the missions away.
constexpr int missionsRemoteValue = 1;
/// Before the chain's missions window opens.
constexpr float missionsPopupDelay = 0.5f;  // s
/// Shorter stays are not reported.
constexpr float reportedPlaytime = 2.0f;  // s

}  // namespace

// The popup chain decides what to show, and these actions lead its outcomes into the same methods
// that home's own buttons use. They are set once, for as long as this state object lives.
StateMenu::StateMenu(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : BaseState(stateMachine, shared), popups(shared) {
    popups.onMissionsComplete = {*this, [this] { OpenMissions(missionsPopupDelay); }};
    popups.goToWorlds = {*this, [this] { GoToWorlds(false); }};
    popups.startLevel = {*this, [this] { OnButtonStart(); }};
    popups.openGarage = {*this, [this] { OpenGarageTab(); }};
    popups.refreshSeason = {*this, [this] { ShowHomeWithTabsButtons(); }};
    popups.goToGarageGlassesOff = {*this, [this] {
                                       StateBallsCollection::takeOffLUTGlasses = true;
                                       // `this->` is needed: the bare name would be the
                                       // constructor's parameter, which the lambda does not
                                       // capture. The flag above is set first, so it already holds
                                       // when the garage is entered.
                                       this->stateMachine.ChangeState<StateBallsProgression>();
                                   }};
}

// The order matters: the stored ball is checked before it is compared with the one on view,
// shared.currentLevel is set before PlaceBallAtStart reads it, and the tab bar is filled before
// OpenTabOnEntry selects on it.
void StateMenu::Enter() {
    shared.currGameplayData.reset();
    shared.resumeGameplayData.reset();
    // Created on the first entry and restarted on later ones. Unscaled time keeps the count true
    // whatever the game's time scale is.
    if (!playtimeTimer) {
        playtimeTimer = TelvaneX::GameTimer::Create("PlaytimeTimer_StateMenu");
        playtimeTimer->useUnscaledTime = true;
    }
    playtimeTimer->RestartTimer();

    Economy& economy = *shared.economy;
    shared.worldsManager->CheckUserData();
    economy.CheckCurrentSphere();
    // The ball is shown anew only when there is no view or when the view is of another ball than
    // the selected one. A return with the same ball keeps its view.
    if (!shared.currentSphereView || shared.currentSphereView->GetSphereModel() != economy.GetSelectedSphere()) {
        shared.ShowSelectedSphere();
    }
    if (shared.eventAnalytics) shared.eventAnalytics->RefreshPlayedDays();
    RewardedAdButton::SetRewardedAdTicketAvailable(economy.GetRVTickets() > 0);
    Telvane::AdController& ads = Telvane::AdController::Instance();
    ads.SetCurrentLevel(economy.GetLastUnlockedLevel());
    ads.StartAdPreloadingIfAllowed();
    // Having come from the garage silences the notification on its tab, which ShowHomeWithTabs
    // sets further down.
    if (PreviousStateWasGarage()) visitedGarage = true;

    DontShowCrossPromo();
    if (const auto session = Telvane::SessionManager::Instance())
        session->SetSessionStatus(Telvane::GameSessionStatus::Menu);
    // Whatever scale the previous state left behind, home runs at normal speed.
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
    // A bonus level left before its finish would keep the ball's music at its higher note.
    SphereSoundController::pitchScale() = 1.0f;
    shared.soundController->OnSphereStopMoving();

    LevelManager& levels = *shared.levelManager;
    shared.currentLevel = levels.CurrentLevel();
    shared.SetupCurrentLevelSpecialItems();
    shared.SetupCurrentLevelDifficulty();
    shared.SetUpEnvironment();
    levels.SetLevelsTheme(
        ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(shared.worldsManager->GetCurrentWorldID())), -1);
    PlaceBallAtStart();
    levels.ResetLevels(false);
    levels.StartLevels();
    LevelShaderWarmup::WarmMenu(levels, *shared.gameplay);

    // This way out skips home altogether, so Exit can run without the listeners having been added
    // or the tabs shown.
    if (DebugFlags::multipass) return OnButtonStart();

    UI& ui = *shared.ui;
    LevelsGroupDisplay& levelsGroup = *ui.levelsGroupDisplay;
    levelsGroup.Rect().SetAnchoredPosition(levelsGroupPlace);
    const int level = economy.GetLastUnlockedLevel();
    levelsGroup.SetCurrentLevel(level, false, EconomySettings::IsBonusLevel(level), false);
    levelsGroup.Show(false);
    // No rewarded coins' or ticket's button stands at the top right: nothing in the game ever shows them.
    ui.buttonGamePause->Hide(true);
    ui.buttonStart->Show(false);
    ShowHomeWithTabs();
    ShowTopBar(true, false);
    SetUpMissionsButton();

    AddOrRemoveListeners(true);
    const bool autoOpening = autoOpenTournaments || autoOpenCards || autoOpenShop || autoOpenBalls;
    // Popups give way to a tab that was asked for, and to the missions window that
    // SetUpMissionsButton opens again after a pro mission. In both cases the chain is not run at
    // all.
    const bool poppedUp = !autoOpening && !shared.currentProMission && popups.Run(PreviousStateWasGame());
    // A link that opened the game, or that left a level for home, leads into the season once nothing else shows.
    if (!autoOpening && !poppedUp) OpenSeasonFromLink();
    // Comes after the popup chain, so the side buttons show the economy as the chain has left it.
    // Changes that it makes later arrive through popups.refreshSeason.
    ShowHomeWithTabsButtons();
    ui.overlay->Hide();
    ui.HideTransitionScreen(transitionHideSeconds);
    // Coming back from the garage does not count as a new arrival at home.
    if (!PreviousStateWasGarage()) ReportHomeAction(Action::Enter);
    OpenTabOnEntry();

    // Cleared only after OpenTabOnEntry has read them, so that a request holds for one entry.
    autoOpenTournaments = autoOpenCards = autoOpenShop = autoOpenBalls = false;
    // What a run has won reaches the disk on the way home.
    UserPrefs::Save();
    // The short wait keeps the unloading out of Enter itself.
    Engine::DelayedCall(*this, unloadDelay, [] { Engine::Assets::UnloadUnused(); });
}

// The listeners go first, so that nothing set off by the closing below comes back through the
// session's events or the actions of the tabs.
void StateMenu::Exit() {
    AddOrRemoveListeners(false);
    UI& ui = *shared.ui;
    BaseMediator::Close(mediatorShop);
    BaseMediator::Close(mediatorPickGame);
    BaseMediator::Close(mediatorPickGameHome);
    ui.homeTabBar->Hide(false);
    ui.buttonStart->Hide(false);
    ui.screenHomeTabs->Hide(false);
    // The display gets the present balance before it leaves, instead of the amount set when the
    // top bar was shown.
    ui.displayCoins->SetValue(shared.economy->GetCoins());
    ui.displayCoins->Hide(false);
    ui.displayKeys->Hide(false);
    ui.SetActiveDisplayRVTickets(false, -1, false);
    ui.levelsGroupDisplay->Hide(false);
    ui.screenHelpBubble->Hide(false);
    // Home's request stays behind with home, whatever leaves it unanswered.
    ui.screenRateUs->Hide(false);
    ui.buttonMissions->Hide(false);
    BaseMediator::Close(mediatorMissions);
    BaseMediator::Close(mediatorRaces);
    BaseMediator::Close(mediatorRacesLeaderboard);
    DontShowCrossPromo();
    // Leaving home reports the time however short it was. The minimum of two seconds is applied
    // only when the application goes to the background.
    ReportPlaytime();
}

// True from level 7, with a remote value above 1 and a missions manager present. Callers rely on
// the last condition: after a true result they use missionsManager without testing it.
bool StateMenu::MissionsShown() const {
    return HalcynController::GetMissions() > missionsRemoteValue &&
           shared.economy->GetLastUnlockedLevel() > missionsLevel && shared.missionsManager;
}

void StateMenu::SetUpMissionsButton() {
    ButtonMissions& button = *shared.ui->buttonMissions;
    button.SetAction({*this, [this] { OnButtonMissions(); }});
    // Hidden before the test, so that an early return leaves no button standing from an earlier
    // visit.
    button.Hide(true);
    if (!MissionsShown()) return;
    MissionsManager& missions = *shared.missionsManager;
    Economy& economy = *shared.economy;
    // The daily missions are renewed before the button shows, so it does not stand for an outdated
    // set.
    if (missions.NeedChangeMissionsDaily())
        missions.NewMissionsDaily(economy.GetLastUnlockedLevel(), economy.GetAllInventoryValue(true));
    button.Show(false);
    if (missions.HaveJustCompletedMissionsDaily() || missions.HaveJustCompletedMissionsPro())
        button.StartNotification();
    // On the way back from a pro mission the window opens again, to show how it went.
    if (shared.currentProMission) {
        RetiredAnalytics::LogMissionsAction(RetiredAnalytics::MissionsAction::OpenAutoPro,
                                            economy.GetLastUnlockedLevel(), 0);
        OpenMissions(0.0f);
    }
}

void StateMenu::OnButtonMissions() {
    // The reference alone does not tell whether the window is open, because a mediator that has
    // finished may still be held here. The other handlers make the same pair of tests.
    if (mediatorMissions && mediatorMissions->IsAlive()) return;
    ReportHomeAction(Action::Missions);
    RetiredAnalytics::LogMissionsAction(RetiredAnalytics::MissionsAction::OpenClick,
                                        shared.economy->GetLastUnlockedLevel(), 0);
    shared.ui->screenHelpBubble->Hide(false);
    DontShowCrossPromo();
    OpenMissions(0.0f);
}

// The ways into the missions window meet here. The button and the return from a pro mission open
// it at once, while the popup chain passes a delay of 0.5 s.
void StateMenu::OpenMissions(float delay) {
    mediatorMissions = MediatorMissions::Create(shared, {*this, [this](Mission& mission) { OnMissions_Play(mission); }},
                                                {*this, [this] { OnMissions_Continue(); }}, delay);
}

void StateMenu::OnMissions_Play(Mission& mission) {
    // Without the name of a mode there is nothing to start: the tap does nothing and
    // currentProMission keeps its value.
    if (mission.stateGameType.empty()) return;
    // Set before the mode starts, because the next entry of home reads it to skip the popups and
    // open the missions window again.
    shared.currentProMission = mission;
    mission.SetActive(true);
    // A view copies no characters, so the name it points to has to live until the transition calls
    // the lambda.
    const std::string_view stateName = mission.stateGameType;
    shared.ui->ShowTransitionScreen(proModeFade,
                                    {*this,
                                     [this, stateName] {
                                         if (!ProModes::Start(stateMachine, stateName))
                                             return Engine::Log::Error("StateMenu: no mode plays {}", stateName);
                                         if (shared.currGameplayData)
                                             shared.currGameplayData->geSource = GESource::direct_widget;
                                     }},
                                    false);
}

void StateMenu::OnMissions_Continue() {
    // With this cleared, later entries count as ordinary ones: the popup chain may run again and
    // the missions window does not open by itself.
    shared.currentProMission = nullptr;
    // A mission done while the window was open, by its free skip, has been shown there already.
    const MissionsManager& missions = *shared.missionsManager;
    // The button keeps its notification while the manager still reports daily or pro missions as
    // just completed.
    if (!missions.HaveJustCompletedMissionsDaily() && !missions.HaveJustCompletedMissionsPro())
        shared.ui->buttonMissions->StopNotification();
}

// Reached through Mission::OnMissionCompleted while home is listening. The check mark shows for
// the single mission, the notification only when the manager reports daily or pro missions as just
// completed.
void StateMenu::Missions_OnMissionCompleted(Mission& /*mission*/) {
    if (!MissionsShown()) return;
    const MissionsManager& missions = *shared.missionsManager;
    ButtonMissions& button = *shared.ui->buttonMissions;
    button.ShowCheckNotification(true);
    if (missions.HaveJustCompletedMissionsDaily() || missions.HaveJustCompletedMissionsPro())
        button.StartNotification();
}

// Besides the button, the popup chain, the doublers of season and road trip and the multipass flag
// start a run here, so each of these is reported as Play.
void StateMenu::OnButtonStart() {
    ReportHomeAction(Action::Play);
    stateMachine.ChangeState<StateGame>();
    // Home's Enter has reset this data, so what stands here after the change of state belongs to
    // the new run. The source can therefore only be written afterwards.
    if (shared.currGameplayData) shared.currGameplayData->geSource = GESource::homescreen;
}

// The ball rests at the start of the level behind home, under the camera's menu pose.
void StateMenu::PlaceBallAtStart() {
    constexpr float cameraStartOffset = 5.0f;  // m
    Gameplay& gameplay = *shared.gameplay;
    // Without a view no controller is set, which is why the one fetched below is tested before its
    // animations are stopped.
    if (shared.currentSphereView) {
        shared.SetupSphereProgression(*shared.currentSphereView);
        gameplay.SetVisualSphereGameController(SphereManager::PrepareForGame(*shared.currentSphereView));
    }
    // Stopped and made unresponsive before it is moved, so that touches meant for home do not
    // reach the ball.
    gameplay.Deactivate();
    gameplay.SetInteractable(false);
    // Has to come before Respawn, which puts the ball at this point. Enter must have filled
    // shared.currentLevel by now.
    gameplay.SetSpawnPoint(shared.currentLevel->GetStartSpawnPoint(Space::World));
    if (const Engine::Ref<VisualSphereGameController> controller = gameplay.GetVisualSphereGameController())
        controller->StopAnimations();
    gameplay.Respawn(cameraStartOffset);
    gameplay.EnableCamera(true, gameplay.GetVessaTarget());
    gameplay.SetCameraMode(CameraMode::menu);
    gameplay.ActivateCamera(true);
}

void StateMenu::AddOrRemoveListeners(bool add) {
    UI& ui = *shared.ui;
    if (!add) {
        listeners.reset();
        ui.screenHomeTabs->ResetActions();
        ui.homeTabBar->ResetActions();
        return;
    }
    // What is subscribed below is tied to this one owner, so that dropping it on exit releases the
    // subscriptions together. Adding again replaces the owner instead of keeping two sets of
    // listeners.
    Engine::Owner& owner = listeners.emplace();
    Telvane::SessionManager::OnApplicationEnteredBackground.Add(owner,
                                                                [this](auto) { OnApplicationEnteredBackground(); });
    Telvane::SessionManager::OnApplicationResumed.Add(owner, [this](auto) { OnApplicationResumed(); });
    Mission::OnMissionCompleted.Add(owner, [this](Mission& mission) { Missions_OnMissionCompleted(mission); });
    // The parameter is ignored because OpenSeasonFromLink reads the link from the handler, as it
    // also does on entry, when no event is raised for it.
    DeepLinkingHandler::OnDeepLinkActivated.Add(owner, [this](DeepLinkingHandler::Param) { OpenSeasonFromLink(); });
    ui.buttonStart->SetAction({owner, [this] { OnButtonStart(); }});
    ui.screenHomeTabs->SetActions({
        .onWorlds = {owner, [this] { ScreenHome_OnWorlds(); }},
        .onSettings = {owner, [this] { ScreenHome_OnSettings(); }},
        .onClover = {owner, [this] { ScreenHome_OnClover(); }},
        .onSeason = {owner, [this] { ScreenHome_OnSeason(); }},
        .onRoadtrip = {owner, [this] { ScreenHome_OnRoadTrip(); }},
        .onPractice = {owner, [this] { ScreenHome_OnPractice(); }},
    });
    // The five actions go by position: races, cards, play, garage, shop. `true` marks the player's
    // own tap, where OpenTabOnEntry and OpenGarageTab call the same handlers with false.
    ui.homeTabBar->SetActions(
        {owner, [this] { ScreenHome_OnRacesTab(true); }}, {owner, [this] { ScreenHome_OnCardsTab(true); }},
        {owner, [this] { ScreenHome_OnPlayTab(true); }}, {owner, [this] { ScreenHome_OnGarageTab(true); }},
        {owner, [this] { ScreenHome_OnShopTab(true); }});
}

void StateMenu::ShowHomeWithTabs() {
    UI& ui = *shared.ui;
    const int level = shared.economy->GetLastUnlockedLevel();
    ui.screenHomeTabs->Show(false);
    const Gameplay& gameplay = *shared.gameplay;
    // PlaceBallAtStart has to run before this, since the call to play takes the ball's target and
    // the camera set up there.
    ui.screenHomeTabs->ShowCTA(*gameplay.GetCameraOperator()->theCamera, *gameplay.GetVessaTarget(), ctaDelay);
    HomeTabBar& bar = *ui.homeTabBar;
    bar.Show(false);
    // Bonus is asked first, so a level that is both bonus and hard wears the bonus badge.
    bar.SetDetails(level, EconomySettings::IsBonusLevel(level)  ? LevelIcon::BadgeType::Bonus
                          : EconomySettings::IsHardLevel(level) ? LevelIcon::BadgeType::Hard
                                                                : LevelIcon::BadgeType::Normal);
    // A remote value of 3 still gives CARDS and 4 gives TRIALS. ScreenHome_OnCardsTab makes the
    // same test to choose the window, so the two have to change together.
    const bool trials = HalcynController::GetDailyTrialsRetest() > trialsRetest;
    bar.Button(HomeTabBar::cards).SetLabel(trials ? "TRIALS" : "CARDS");
    // A milestone of the daily trials opens their tab early, so that it can be collected.
    const bool trialsOpen = trials && (shared.economy->CanCompleteCurrentGMMilestone() ||
                                       shared.economy->GetTotalGMMilestonesCompletedEver() > 0);
    // At level 10 the tab is open only with trials and a milestone completed or ready to be;
    // without them it stays locked until level 13.
    if (level >= cardsTabLevel || trialsOpen) {
        bar.Button(HomeTabBar::cards).SetLocked(false, "");
    } else {
        bar.Button(HomeTabBar::cards).SetLocked(true, cardsTabLevel);
    }
    if (level < racesTabLevel) {
        bar.Button(HomeTabBar::races).SetLocked(true, racesTabLevel);
    } else {
        bar.Button(HomeTabBar::races).SetLocked(false, "");
    }
    bar.Button(HomeTabBar::balls).SetLocked(false, "");
    // The garage's tab tells of a ball that the player can afford, until the player has been to see.
    const bool affordable = shared.economy->HasCoinsForAquireSphere(false);
    // Set on each pass, so the notification also goes away once the garage has been visited or the
    // coins no longer suffice.
    bar.Button(HomeTabBar::balls)
        .SetActiveNotification(level >= garageNotificationLevel && !visitedGarage && affordable);
    // A negative index is taken as no tab chosen yet. When home is shown again after the worlds,
    // the tab already selected is kept.
    if (bar.SelectedIndex() < 0) bar.Select(HomeTabBar::play, false);
}

// Runs on entry, after the worlds close and when the popup chain asks for it, so each button is
// set afresh from the economy, shown or hidden, before the columns are laid out.
void StateMenu::ShowHomeWithTabsButtons() {
    ScreenHomeTabs& home = *shared.ui->screenHomeTabs;
    ButtonWorldsCollection& worlds = *home.buttonWorldsCollection;
    const bool showWorlds = shared.economy->GetLastUnlockedLevel() > worldsButtonStartLevel;
    worlds.Show(showWorlds, true);
    if (showWorlds) worlds.SetDetails(shared.worldsManager->GetUnopenedPacksCount(), true);
    home.buttonClover->Hide(true);
    if (shared.economy->GetLastUnlockedLevel() > firstCloverButtonLevel) {
        home.buttonClover->Show(false);
        RefreshHomeClover();
    }
    home.buttonPractice->Show(DebugFlags::showPractice, true);
    // Both calls have to run, so they are not joined in one `||`: each also hides its own button
    // when the player does not take part. The two buttons share one place, so the layout only
    // needs to know whether either stands.
    const bool showSeason = ShowHomeSeason();
    const bool showRoadTrip = ShowHomeRoadTrip();
    home.UpdateButtonsLayout(showSeason || showRoadTrip, showWorlds);
}

bool StateMenu::ShowHomeSeason() {
    constexpr float barSeconds = 1.0f;
    constexpr float barDelay = 1.25f;
    const Engine::Ref<UISeasonHomeContainer> button = shared.ui->screenHomeTabs->uiSeasonHomeContainer;
    // A home without this button reports it as not shown, so the layout gives it no room.
    if (!button) return false;
    const Economy& economy = *shared.economy;
    if (!economy.Season_UserAttending()) {
        button->Hide(true);
        return false;
    }
    // No road trip is reset here: joining the season reset it, and none can be joined while the season is open.
    button->Show(false);
    button->SetCompletedMilestones(economy.Season_GetCompletedMilestones());
    // The bar starts from 0 and reaches the items collected in 1 s, after a wait of 1.25 s.
    button->SetProgress(0, economy.Season_GetCollectItems(), barSeconds, barDelay);
    button->SetDoubler(economy.Season_GetDoublerRemainingTime());
    return true;
}

// The road trip's counterpart of ShowHomeSeason, with the same result: true only when its button
// stands and the layout has to make room for it.
bool StateMenu::ShowHomeRoadTrip() {
    constexpr float barSeconds = 1.0f;
    constexpr float barDelay = 1.25f;
    const Engine::Ref<UIRoadTripHomeButton> button = shared.ui->screenHomeTabs->roadTripHomeButton;
    if (!button) return false;
    const Economy& economy = *shared.economy;
    if (!economy.RoadTrip_UserAttending()) {
        button->Hide(true);
        return false;
    }
    button->Show(false);
    button->SetRewardsDetails(economy.GetRoadTrip());
    button->SetProgress(0, economy.RoadTrip_GetCollectItems(), barSeconds, barDelay);
    button->SetDoubler(economy.RoadTrip_GetDoublerRemainingTime());
    return true;
}

void StateMenu::ScreenHome_OnRoadTrip() {
    if (mediatorRoadTripDetails && mediatorRoadTripDetails->IsAlive()) return;
    shared.ui->screenHelpBubble->Hide(false);
    DontShowCrossPromo();
    // Kept under the popup chain's own key, so that the chain can tell when the player last saw
    // these details, even if they were opened by hand.
    UserPrefs::SetDate(HomePopupChain::ppKeyRoadTripDetailsLastOpened, Engine::Clock::UtcNow());
    mediatorRoadTripDetails = MediatorRoadTripScreenDetails::Create(
        shared,
        {*this,
         [this] {
             // A run starts from here only with more than one second of the doubler left. At 0.5 s
             // the player stays on home.
             if (shared.economy->RoadTrip_GetDoublerRemainingTime() > Engine::TimeSpan::FromSeconds(1)) OnButtonStart();
         }},
        true);
    ReportHomeAction(Action::RoadTrip);
}

void StateMenu::ScreenHome_OnSeason() {
    // Tested here as well as in OpenSeasonDetails, so that a second tap does not report the action
    // again.
    if (mediatorSeasonDetails && mediatorSeasonDetails->IsAlive()) return;
    shared.ui->screenHelpBubble->Hide(false);
    DontShowCrossPromo();
    OpenSeasonDetails(MediatorSeasonScreenDetails::OpenSource::directWidget);
    ReportHomeAction(Action::Season);
}

// Serves both the button and the link. A link can arrive at a moment when the details are already
// open, so the test is repeated here.
void StateMenu::OpenSeasonDetails(MediatorSeasonScreenDetails::OpenSource source) {
    if (mediatorSeasonDetails && mediatorSeasonDetails->IsAlive()) return;
    UserPrefs::SetDate(HomePopupChain::ppKeySeasonDetailsLastOpened, Engine::Clock::UtcNow());
    mediatorSeasonDetails = MediatorSeasonScreenDetails::Create(
        shared,
        {*this,
         [this] {
             if (shared.economy->Season_GetDoublerRemainingTime() > Engine::TimeSpan::FromSeconds(1)) OnButtonStart();
         }},
        source);
}

// The link is used up whether or not it leads anywhere: only while the season is open and the player takes part in
// it, not yet through with it, do its details open.
void StateMenu::OpenSeasonFromLink() {
    const Engine::Ref<DeepLinkingHandler> links = DeepLinkingHandler::Instance();
    // A link with another parameter is left as it is, still activated.
    if (!links || !links->isDeepLinkActivated || links->deeplinkParam != DeepLinkingHandler::Param::season) return;
    links->ResetDeepLinkActivation();
    const Economy& economy = *shared.economy;
    if (SeasonDetails::CurrentSeasonStatus() != SeasonStatus::Open || !economy.Season_UserAttending() ||
        economy.Season_UserCompleted())
        return;
    OpenSeasonDetails(MediatorSeasonScreenDetails::OpenSource::deepLink);
}

void StateMenu::ShowTopBar(bool state, bool instant) {
    UI& ui = *shared.ui;
    ui.displayCoins->Show(state, instant);
    ui.SetActiveDisplayRVTickets(state, shared.economy->GetRVTickets(), instant);
    ui.displayKeys->Show(state, instant);
    // The coins and keys keep their amounts while they hide; new ones are set only when the bar is
    // shown.
    if (!state) return;
    ui.displayCoins->SetValue(shared.economy->GetCoins());
    ui.displayKeys->SetNumberOfStars(shared.economy->GetKeys());
}

// When several flags are set, the first in this order wins: races, cards, garage, shop. A request
// for the races below level 15 falls through to the flags after it, and to the play tab if none is
// set.
void StateMenu::OpenTabOnEntry() {
    HomeTabBar& bar = *shared.ui->homeTabBar;
    // The races tab is never opened past its lock: below its level a request for it is passed over.
    if (autoOpenTournaments && shared.economy->GetLastUnlockedLevel() >= racesTabLevel) {
        ScreenHome_OnRacesTab(false);
        bar.Select(HomeTabBar::races, false);
    } else if (autoOpenCards) {
        ScreenHome_OnCardsTab(false);
        bar.Select(HomeTabBar::cards, false);
    } else if (autoOpenBalls) {
        OpenGarageTab();
    } else if (autoOpenShop) {
        ScreenHome_OnShopTab(false);
        bar.Select(HomeTabBar::shop, false);
    } else {
        bar.Select(HomeTabBar::play, false);
    }
}

// Closes the windows that the tabs and the missions button open. A handler has to call this before
// it creates its own mediator; afterwards, the new window would be closed with the others.
void StateMenu::OnTabChange(int tabIndex) {
    shared.ui->homeTabBar->SetShadowStrength(tabIndex == HomeTabBar::races  ? racesShadow
                                             : tabIndex == HomeTabBar::shop ? shopShadow
                                                                            : usualShadow);
    BaseMediator::Close(mediatorShop);
    BaseMediator::Close(mediatorMissions);
    BaseMediator::Close(mediatorPickGame);
    BaseMediator::Close(mediatorPickGameHome);
    BaseMediator::Close(mediatorRaces);
    BaseMediator::Close(mediatorRacesLeaderboard);
}

// The garage is spread over two states, and coming from either counts.
bool StateMenu::PreviousStateWasGarage() const {
    return stateMachine.PreviousStateIs<StateBallsProgression>() ||
           stateMachine.PreviousStateIs<StateBallsCollection>();
}

// Unlike the other tabs, the garage is a state of its own and not a window over home, so this
// leaves home. The bar is marked here because no tap has done it.
void StateMenu::OpenGarageTab() {
    ScreenHome_OnGarageTab(false);
    shared.ui->homeTabBar->Select(HomeTabBar::balls, false);
}

bool StateMenu::PreviousStateWasGame() const {
    // A run of any kind counts: every state that runs a level, the campaign's, each mode's, practice's and the
    // tournament race's, is a StateGameBase. The playtests' states are not, and never lead home.
    return dynamic_cast<const StateGameBase*>(stateMachine.PreviousState()) != nullptr;
}

// Does more than its name says: the idle interstitials are turned off too. Handlers call it around
// opening a window, so that neither turns up over it.
void StateMenu::DontShowCrossPromo() {
    HvCrossPromoInstance::SetActive(false);
    IdleInterstitialManager::SetActive(false, IdleInterstitialManager::Source::unknown);
}

void StateMenu::ReportHomeAction(Action action) {
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogHomeScreenAction(action, shared.economy->GetLastUnlockedLevel());
}

// The cast drops the fraction, so 12.9 s is reported as 12. The timer is reset even without
// analytics, so that the same seconds are not counted twice.
void StateMenu::ReportPlaytime() {
    const float seconds = playtimeTimer->GetTime(0);
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameplayTime("StateMenu", static_cast<int>(seconds));
    playtimeTimer->ResetTimer();
}

void StateMenu::ScreenHome_OnClover() {
    if (mediatorCloverDetails && mediatorCloverDetails->IsAlive()) return;
    shared.ui->screenHelpBubble->Hide(false);
    DontShowCrossPromo();
    ReportHomeAction(Action::Clover);
    // The action counts the leaves on home's button again, as they may have changed while the
    // window was open.
    mediatorCloverDetails = MediatorCloverDetails::Create(shared, {*this, [this] { RefreshHomeClover(); }});
}

void StateMenu::ScreenHome_OnPractice() {
    constexpr float fade = 0.5f;
    ReportHomeAction(Action::Practice);
    // Set before the transition starts, so that it is in place when practice is entered.
    if (shared.eventAnalytics)
        shared.eventAnalytics->SetGameModeMetadata(EventVocabulary::GameTrigger::homescreen,
                                                   EventVocabulary::GameSource::menu);
    shared.ui->ShowTransitionScreen(fade, {*this, [this] { stateMachine.ChangeState<StateGamePractice>(); }}, false);
}

void StateMenu::ScreenHome_OnWorlds() {
    // These are static, and are filled before GoToWorlds creates the mediator so that it can find
    // them from the start.
    MediatorWorldsCollection::worldsTrigger = EventVocabulary::Trigger::directWidget;
    MediatorWorldsCollection::windowSource = "HomeScreen";
    GoToWorlds(false);
    ReportHomeAction(Action::Worlds);
}

void StateMenu::GoToWorlds(bool isClaimPackOffer) {
    if (mediatorWorlds && mediatorWorlds->IsAlive()) return;
    // The worlds are shown without the top bar. ScreenHome_OnWorldsExit brings it back when the
    // player returns to home.
    ShowTopBar(false, false);
    shared.ui->screenHelpBubble->Hide(false);
    DontShowCrossPromo();
    mediatorWorlds =
        MediatorWorldsCollection::Create(shared, {*this, &StateMenu::ScreenHome_OnWorldsExit}, isClaimPackOffer);
}

void StateMenu::ScreenHome_OnWorldsExit(bool worldUnlocked, bool sphereUnlocked) {
    Economy& economy = *shared.economy;
    const VessaSphereModels unlocked = economy.GetJustUnlockedSphere();
    // Only a ball that was just unlocked and is now selected leads to the garage, and only if no
    // world was unlocked with it. With both unlocked, the player stays on home.
    if (sphereUnlocked && !worldUnlocked && unlocked != VessaSphereModels::none &&
        unlocked == economy.GetSelectedSphere()) {
        OpenGarageTab();
        shared.ui->homeTabBar->Select(HomeTabBar::balls, false);
        return;
    }
    UI& ui = *shared.ui;
    ui.buttonStart->Show(false);
    ui.levelsGroupDisplay->Show(false);
    // Hidden at once, so that ShowHomeWithTabs below brings both in afresh.
    ui.screenHomeTabs->Hide(true);
    ui.homeTabBar->Hide(true);
    ShowHomeWithTabs();
    ShowHomeWithTabsButtons();
    ShowTopBar(true, false);
    // The collection's pictures, cards and pack are no longer needed.
    Engine::DelayedCall(*this, worldsUnloadDelay, [] { Engine::Assets::UnloadUnused(); });
}

// Reads the count from the economy each time, so it can be called after the leaves were changed
// elsewhere, as the details window and the return to the application do.
void StateMenu::RefreshHomeClover() {
    const Engine::Ref<ButtonClover> clover = shared.ui->screenHomeTabs->buttonClover->GetComponent<ButtonClover>();
    if (!clover) return;
    const int leaves = shared.economy->GetCloverLeaves();
    clover->SetActiveLeavesCount(leaves);
    // A count above the number of leaves on the button is still treated as full.
    if (leaves >= ButtonClover::leafCount) clover->AnimateFull(cloverFullDelay, false);
}

void StateMenu::ScreenHome_OnSettings() {
    // A second tap while the window opens finds it open already.
    if (mediatorSettings && mediatorSettings->IsAlive()) return;
    shared.ui->screenHelpBubble->Hide(false);
    DontShowCrossPromo();
    mediatorSettings = MediatorSettings::Create(shared, {*this, &StateMenu::Settings_OnFinish});
}

// A ball that the settings granted is revealed in the garage.
void StateMenu::Settings_OnFinish() {
    Economy& economy = *shared.economy;
    // A ball that was unlocked but not selected does not take the player away from home.
    const VessaSphereModels unlocked = economy.GetJustUnlockedSphere();
    if (unlocked != VessaSphereModels::none && unlocked == economy.GetSelectedSphere()) OpenGarageTab();
}

void StateMenu::ScreenHome_OnRacesTab(bool userInitiated) {
    // Either of the two races windows may be the open one, depending on the stored flag. The test
    // comes before OnTabChange, which would close that window.
    if ((mediatorRaces && mediatorRaces->IsAlive()) ||
        (mediatorRacesLeaderboard && mediatorRacesLeaderboard->IsAlive()))
        return;
    if (userInitiated) ReportHomeAction(Action::TabTournament);
    OnTabChange(HomeTabBar::races);
    ShowTopBar(true, false);
    shared.ui->screenHelpBubble->Hide(false);
    DontShowCrossPromo();
    shared.ResetOpponentsDetails();
    Engine::Action<> onPlay{*this, [this] {
                                stateMachine.ChangeState<StateGameRaces>();
                                if (shared.currGameplayData)
                                    shared.currGameplayData->geSource = GESource::direct_widget;
                            }};
    // The way out of this tab is the tab bar, where OnTabChange closes the window, so an exit from
    // the window itself is only logged.
    Engine::Action<> onExit{*this, [] { Engine::Log::Error("StartRaces_OnBack was triggered!"); }};
    // The star board, behind a stored flag that nothing in the game sets.
    if (StoredMarks::newRaces.Get()) {
        // Only one of the two branches runs, so each action is moved from once.
        mediatorRacesLeaderboard = MediatorRacesLeaderboard::Create(shared, std::move(onPlay), std::move(onExit));
    } else {
        mediatorRaces = MediatorRaces::Create(shared, std::move(onPlay), std::move(onExit));
    }
}

void StateMenu::ScreenHome_OnCardsTab(bool userInitiated) {
    OnTabChange(HomeTabBar::cards);
    DontShowCrossPromo();
    const Engine::Action<GameMode> onPlay{*this, [this](GameMode mode) { PickGame_OnPlay(mode); }};
    // Matches the label set in ShowHomeWithTabs: TRIALS opens its window without the top bar,
    // CARDS opens the other with it.
    if (HalcynController::GetDailyTrialsRetest() > trialsRetest) {
        ShowTopBar(false, false);
        mediatorPickGameHome = MediatorPickGameHome::Create(shared, onPlay, {*this, &StateMenu::PickGame_OnExitNeeded});
    } else {
        ShowTopBar(true, false);
        mediatorPickGame = MediatorPickGame::Create(shared, onPlay, {}, false);
    }
    if (userInitiated) ReportHomeAction(Action::TabCards);
}

void StateMenu::PickGame_OnPlay(GameMode gameMode) {
    constexpr float fade = 0.5f;
    // Lets through the modes after none up to Football itself. The range rests on the order of the
    // enum, so a mode placed after Football is refused until this bound moves.
    if (gameMode <= GameMode::none || gameMode > GameMode::Football) return;
    if (shared.eventAnalytics)
        shared.eventAnalytics->SetGameModeMetadata(EventVocabulary::GameTrigger::cards_menu,
                                                   EventVocabulary::GameSource::menu);
    shared.ui->ShowTransitionScreen(fade,
                                    {*this,
                                     [this, gameMode] {
                                         EnterGameModeState(stateMachine, gameMode);
                                         if (shared.currGameplayData)
                                             shared.currGameplayData->geSource = GESource::direct_widget;
                                     }},
                                    false);
}

void StateMenu::PickGame_OnExitNeeded(bool worldUnlocked, bool sphereUnlocked) {
    ScreenHome_OnWorldsExit(worldUnlocked, sphereUnlocked);
    HomeTabBar& bar = *shared.ui->homeTabBar;
    // ScreenHome_OnWorldsExit may have opened the garage and selected its tab. Selecting play
    // without this test would take that mark away again.
    if (bar.SelectedIndex() != HomeTabBar::balls) bar.Select(HomeTabBar::play, false);
}

// Play has no window of its own: closing those of the other tabs uncovers home. The top bar is
// shown again because the trials hide it.
void StateMenu::ScreenHome_OnPlayTab(bool userInitiated) {
    OnTabChange(HomeTabBar::play);
    ShowTopBar(true, false);
    if (userInitiated) ReportHomeAction(Action::TabPlay);
}

void StateMenu::ScreenHome_OnGarageTab(bool userInitiated) {
    // Reported before the change of state, while home is still the current one.
    if (userInitiated) ReportHomeAction(Action::TabBalls);
    OnTabChange(HomeTabBar::balls);
    stateMachine.ChangeState<StateBallsProgression>();
}

void StateMenu::ScreenHome_OnShopTab(bool userInitiated) {
    OnTabChange(HomeTabBar::shop);
    ShowTopBar(true, false);
    shared.ui->screenHelpBubble->Hide(false);
    DontShowCrossPromo();
    // The shop is told who opened it, instead of the tap being reported here.
    mediatorShop = MediatorShop::Create(shared, userInitiated);
}

void StateMenu::OnApplicationEnteredBackground() {
    // The system may end an application in the background without further notice, so progress is
    // saved now.
    shared.economy->Save(false);
    // A stay of 1.5 s is dropped and one of 30 s is reported. ReportPlaytime resets the timer
    // itself; the reset below is for the stay that was dropped.
    if (playtimeTimer->GetTime(0) > reportedPlaytime) ReportPlaytime();
    playtimeTimer->ResetTimer();
}

void StateMenu::OnApplicationResumed() {
    shared.AppActivated("StateMenu");
    // Starts the count again from here, which leaves the time spent in the background out of the
    // playtime.
    playtimeTimer->RestartTimer();
    const auto session = Telvane::SessionManager::Instance();
    // Without a session the time away is unknown, and the leaves are kept.
    if (session && shared.economy->GetCloverLeaves() > 0 &&
        session->TimeSpentInBackground() > backgroundTimeForCloverReset) {
        shared.economy->ResetCloverLeaves();
        // The leaves are gone: home's clover says so, and the level behind home offers a leaf again.
        RefreshHomeClover();
        shared.SetupCurrentLevelSpecialItems();
    }
}

}  // namespace Vessa
