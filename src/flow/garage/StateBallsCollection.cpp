/*
 * Runs a visit to the garage as one state: Enter puts the selected ball, the page and the
 * listeners in place, and Exit takes them down. The ball on show is currentSelectedSphere, which
 * can differ from the economy's selected ball until OnSelect. Browsing and tile taps change it,
 * swap the views through ChangeSphere, then refresh the buttons and cursor from it. Leaving goes
 * through OnExit, which brings the selected ball back before home. Unlocks and rewards are saved
 * at once, and playtime is reported in slices.
 */
#include "flow/garage/StateBallsCollection.h"

#include <array>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/Received.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/garage/BallsCollectionItem.h"
#include "flow/garage/BallsCollectionSelection.h"
#include "flow/garage/ScreenBallsCollection.h"
#include "flow/garage/SphereBrowsing.h"
#include "flow/home/HomeTabBar.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/season/SeasonScreens.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/session/GameSessionStatus.h"
#include "foundation/session/SessionManager.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/labels/SphereVeil.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/SpherePartLoader.h"
#include "gameplay/ball/views/VisualSphereGarageController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/SphereCatalogue.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/effects/LUTGlassesFX.h"
#include "ui/roadtrip/RoadTripWidgets.h"
#include "ui/widgets/TabbedWindow.h"

namespace Vessa {
namespace {

using enum VessaSphereModels;
using Vocabulary = EventVocabulary;

/// How far a leaving view moves and a coming one starts, in headings, and how long each takes.
constexpr float swapReach = 5.0f;
constexpr float swapSeconds = 0.3f;
// Also the wait before home in OnExit, so that the state changes as the returning ball arrives;
// the two uses must stay equal.
constexpr float swapBackSeconds = 0.2f;
constexpr float cursorDelay = 0.1f;  // s
constexpr float glassesSeconds = 1.0f;
// Going to the background with no more than this on the timer reports nothing; Exit has no such
// threshold.
constexpr float reportedPlaytime = 2.0f;  // s

/// The short-video page, the photo page and the chat community's invitation, from the settings. None is set as
/// shipped; a visit counts all the same.
struct SocialPages {
    void Describe(Engine::Fields& fields) { fields("videos", videos)("photos", photos)("chat", chat); }
    // Page 0 is videos, 1 is photos, and other numbers fall to chat, in the order that
    // OnSocialPage counts them.
    [[nodiscard]] const std::string& Address(int page) const { return page == 0 ? videos : page == 1 ? photos : chat; }

    std::string videos;
    std::string photos;
    std::string chat;
};

// A ball outside the progression has a negative index: it opens tab 0 instead of asking for the
// tier of -1.
int TierOf(int progressionIndex) {
    return progressionIndex < 0 ? 0 : EconomySettings::GetSphereTier(progressionIndex);
}

}  // namespace

StateBallsCollection::StateBallsCollection(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : BaseState(stateMachine, shared) {
    // The timer is static, so the first garage state built makes it and a later one reuses it; the
    // check keeps a second from replacing it.
    if (!playtimeTimer) {
        playtimeTimer = TelvaneX::GameTimer::Create("PlaytimeTimer_StateBalls");
        playtimeTimer->useUnscaledTime = true;
    }
}

// Called from Enter and not from the constructor, where a virtual call would not reach the
// override of a derived garage.
void StateBallsCollection::SetupViews() {
    // Only the progression's garage is ever entered; were this one entered, it would show the progression's page.
    currentScreen = shared.ui->screenBallsProgression;
    cameraMode = CameraMode::ballsCollection;
}

int StateBallsCollection::LastUnlockedLevel() const {
    return shared.economy->GetLastUnlockedLevel();
}

// Order matters here: SetupViews chooses the page and camera used below, the tiles are indexed
// before the cursor looks them up, and the listeners are bound only after the page is filled, so
// that filling it triggers none of them.
void StateBallsCollection::Enter() {
    playtimeTimer->RestartTimer();
    if (const auto session = Telvane::SessionManager::Instance())
        session->SetSessionStatus(Telvane::GameSessionStatus::Garage);
    SetupViews();

    Economy& economy = *shared.economy;
    // Left true by the previous visit's OnExit; without this reset the garage could not be left
    // again.
    exiting = false;
    initialSelectedSphere = economy.GetSelectedSphere();
    initialSelectedTab = TierOf(economy.GetSphereIndex(initialSelectedSphere));
    currentSelectedTab = initialSelectedTab;

    Gameplay& gameplay = *shared.gameplay;
    if (shared.currentSphereView) {
        currentController = SphereManager::PrepareForGarage(*shared.currentSphereView);
        currentController->SetVessaTarget(gameplay.GetVessaTarget());
        currentController->SetSphereManager(shared.sphereManager);
    }
    if (const auto gate = shared.levelManager->PreviousGate()) gate->SetPipesActive(false);
    gameplay.SetCameraMode(cameraMode);

    UI& ui = *shared.ui;
    ui.displayCoins->SetValue(economy.GetCoins());
    ui.displayCoins->Show(false);
    ui.SetActiveDisplayRVTickets(true, economy.GetRVTickets(), false);
    ui.displayKeys->Show(false);
    ui.displayKeys->SetNumberOfStars(economy.GetKeys());

    currentScreen->Show(false);
    currentSelectedSphere = initialSelectedSphere;
    veiledSphere = none;
    sphereCollectionItems.clear();
    for (const auto& tile : currentScreen->ballsCollectionItems) sphereCollectionItems[tile->SphereModel()] = tile;
    UpdateTiles();
    // Reads takeOffLUTGlasses, which is why the flag is cleared only at the end of Enter; clearing
    // it earlier would lose the taking-off animation.
    UpdateCurrentSphereDetails();
    SelectTab(initialSelectedTab);

    // Must precede the delayed call below, which hangs on the owner made here.
    AddOrRemoveListeners(true);
    // The tiles are laid out by then.
    Engine::DelayedCall(*listeners, cursorDelay, [this] { UpdateSelectedCursorState(); });
    ui.homeTabBar->Show(false);
    ui.homeTabBar->Select(HomeTabBar::balls, false);
    RetiredAnalytics::LogGarageAction(initialSelectedSphere, RetiredAnalytics::GarageAction::Enter,
                                      LastUnlockedLevel());
    // Spent by this visit, so later refreshes while browsing do not play the animation again.
    takeOffLUTGlasses = false;
}

// Undoes Enter. The listeners go first, so that no tap reaches a page that is being taken down.
void StateBallsCollection::Exit() {
    AddOrRemoveListeners(false);
    // Home's popup chain sends the player to the garage while the just unlocked ball is also the
    // selected one; clearing it here keeps it from sending them straight back.
    shared.economy->ResetJustUnlockedSphere();
    if (const auto gate = shared.levelManager->PreviousGate()) gate->SetPipesActive(true);
    UI& ui = *shared.ui;
    currentScreen->Hide(false);
    if (ui.lutGlassesFX) ui.lutGlassesFX->Hide();
    if (sphereVeil) Engine::Destroy(sphereVeil->Object());
    sphereVeil = nullptr;
    ReportPlaytime();
}

// What is bound for a visit hangs on one Owner in listeners: binding builds a fresh one, and
// unbinding destroys it and also empties the actions of the page and the tab bar.
void StateBallsCollection::AddOrRemoveListeners(bool add) {
    HomeTabBar& bar = *shared.ui->homeTabBar;
    if (!add) {
        listeners.reset();
        currentScreen->SetActions({});
        bar.ResetActions();
        return;
    }
    Engine::Owner& owner = listeners.emplace();
    // Time away is not playtime: the slice so far is closed here, and resuming starts a new one.
    // 7.9 s are reported as 7, while 1.5 s are dropped.
    Telvane::SessionManager::OnApplicationEnteredBackground.Add(owner, [this](auto) {
        shared.economy->Save(false);
        if (playtimeTimer->GetTime(0) > reportedPlaytime) ReportPlaytime();
        playtimeTimer->ResetTimer();
    });
    Telvane::SessionManager::OnApplicationResumed.Add(owner, [this](auto) {
        shared.AppActivated(typeName);
        playtimeTimer->RestartTimer();
    });
    currentScreen->SetActions({
        .onPrev = {owner, [this] { OnPrev(); }},
        .onNext = {owner, [this] { OnNext(); }},
        .onExit = {owner, [this] { OnExit(); }},
        .onSelect = {owner, [this] { OnSelect(); }},
        .onUnlock = {owner, [this] { OnUnlock(); }},
        .onTournament = {owner, [this] { LeaveFor(StateMenu::autoOpenTournaments); }},
        .onLUTGlasses = {owner, [this] { OnLUTGlasses(); }},
        .onSocialTikTok = {owner, [this] { OnSocialPage(0); }},
        .onSocialInstagram = {owner, [this] { OnSocialPage(1); }},
        .onSocialDiscord = {owner, [this] { OnSocialPage(2); }},
    });
    if (currentScreen->ballsCollectionWindow)
        currentScreen->ballsCollectionWindow->OnTabSelected.Add(owner, [this](int tab) { OnTabSelected(tab); });
    BallsCollectionItem::OnSelect.Add(owner, [this](VessaSphereModels sphere) { OnTileSelected(sphere); });
    // The balls tab gets an empty action, since the player is already on it; the action before it
    // goes home with no flag set.
    bar.SetActions({owner, [this] { LeaveFor(StateMenu::autoOpenTournaments); }},
                   {owner, [this] { LeaveFor(StateMenu::autoOpenCards); }}, {owner, [this] { OnExit(); }},
                   {owner, [] {}}, {owner, [this] { LeaveFor(StateMenu::autoOpenShop); }});
}

// Rebuilds the page for the ball on show from a blank start: buttons and glasses are hidden first,
// then each branch shows only what applies. It can therefore run again after a change without
// undoing the previous look.
void StateBallsCollection::UpdateCurrentSphereDetails() {
    ScreenBallsCollection& screen = *currentScreen;
    Economy& economy = *shared.economy;
    UI& ui = *shared.ui;
    screen.HideButtons();
    if (ui.lutGlassesFX) ui.lutGlassesFX->Hide();

    const int lut = economy.GetLastCompletedRoadTrip();
    if (!economy.GetCompletedRoadTrips().empty() && ui.lutGlassesFX) {
        LUTGlassesFX& glasses = *ui.lutGlassesFX;
        // The glasses are placed at the screen point of the button's target, so they follow the
        // page's layout; without a target or a camera their placement is not touched.
        if (screen.buttonLUTGlassesTarget && ui.uiMainCamera) {
            const Vector3 point =
                ui.uiMainCamera->WorldToScreenPoint(screen.buttonLUTGlassesTarget->GetTransform().Position());
            glasses.SetDetails({point.x, point.y}, {0.0f, 0.0f, -20.0f}, Vector3(2.4f), lut);
        }
        if (!shared.roadTripLook.IsActive()) glasses.Show(false);
        if (takeOffLUTGlasses) {
            glasses.Show(false);
            glasses.ShowAniPutOff(glassesSeconds);
            if (shared.roadTripLook.IsActive()) {
                if (lut < 1)
                    Engine::Log::Error("invalid LUT: {}", lut);
                else
                    shared.SetActiveRoadTripLUT(false, lut, 0.2f, 0.0f);
            }
        }
        // Labelled after the road trip's rewards have taken the glasses off, so that it offers to put them on.
        screen.ShowGlasses(shared.roadTripLook.IsActive() ? "TAKE OFF!" : "PUT ON!");
    }

    const VessaSphereModels sphere = currentSelectedSphere;
    const int price = economy.GetSpherePrice(sphere);
    // A price of 1,000,000 shows the badge and 999,999 does not. It is set for owned balls too.
    screen.SetMillionBadge(price > millionBadgeFrom);
    ShowSeasonPanel(sphere);
    if (economy.HasSphere(sphere)) return ShowOwnedSphere(sphere);
    ShowLockedSphere(sphere);
}

// Two balls carry the panel: the special one and the season's own. Only the special one gets the
// panel's actions and the season's end date; the other is given an empty date.
void StateBallsCollection::ShowSeasonPanel(VessaSphereModels sphere) {
    const Engine::Ref<UISeasonShopDetailsContainer> panel = currentScreen->uiSeasonShopDetailsContainer;
    Economy& economy = *shared.economy;
    // The check for none matters because the special ball is itself none when there is no prize,
    // and the two would then match.
    if (!panel || sphere == none) return;
    const bool isSpecial = sphere == shared.GetSpecialSphere();
    if (!isSpecial && sphere != economy.Season_GetSeasonSphere()) return;
    panel->Show(false);
    if (isSpecial) {
        panel->SetActions({*this, &StateBallsCollection::OnSeasonDoublerClaim}, {*this, &StateBallsCollection::OnExit});
    }
    panel->HideButtons();
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    panel->SetSeasonsBadge(isSpecial && details ? details->dateEnd.DateTime() : Engine::DateTime{},
                           economy.HasSphere(sphere));
}

// First half of the doubler: the ticket is consumed, and the UI is handed OnSeasonDoublerClaimed
// as its follow-up, where the doubler starts. The panel's buttons are hidden in between, so that
// the claim is not offered a second time.
void StateBallsCollection::OnSeasonDoublerClaim() {
    constexpr auto placement = Telvane::AdPlacement::SeasonItemsDoubler;
    using EV = EventVocabulary;
    shared.ConsumeRVTicket(placement);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::balls, EV::Trigger::directWidget, EV::UserAction::collect,
                                              placement);
    }
    if (currentScreen->uiSeasonShopDetailsContainer) currentScreen->uiSeasonShopDetailsContainer->HideButtons();
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), {*this, &StateBallsCollection::OnSeasonDoublerClaimed});
}

void StateBallsCollection::OnSeasonDoublerClaimed() {
    using EV = EventVocabulary;
    Economy& economy = *shared.economy;
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::SeasonItemsDoubler, EV::OfferNames::seasonDoubler,
                                     {.items = {{EV::OfferItems::seasonDoubler, 1}}});
    }
    // The doubler starts before the save and before the panel asks for its time: the save has to
    // hold it, and the panel would otherwise show the time from before.
    economy.Season_StartDoubler();
    economy.SaveWon();
    if (currentScreen->uiSeasonShopDetailsContainer)
        currentScreen->uiSeasonShopDetailsContainer->SetDoubler(economy.Season_GetDoublerRemainingTime());
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogSeasonAction(economy.GetSeason(), AnalyticsFacade::SeasonAction::RVDoubler_ShopBalls,
                                                economy.GetLastUnlockedLevel());
    }
}

// The rings master without rings and the road trip's ball have choices of their own; the rest, a
// rings master with rings included, get CONTINUE when already selected and SELECT otherwise.
void StateBallsCollection::ShowOwnedSphere(VessaSphereModels sphere) {
    ScreenBallsCollection& screen = *currentScreen;
    Economy& economy = *shared.economy;
    if (sphere == RingsMaster && economy.GetRingsMasterRings() == 0) {
        // From level 15 on the tournament is offered; at 14 only its info is shown.
        if (LastUnlockedLevel() >= tournamentLevel) return screen.ShowTournament();
        return screen.ShowTournamentInfo();
    }
    if (sphere == RoadTrip) {
        const Engine::TimeSpan doubler = economy.RoadTrip_GetDoublerRemainingTime();
        if (screen.doublerTimerRoadTrip && economy.RoadTrip_UserAttending() && doubler > Engine::TimeSpan{}) {
            screen.doublerTimerRoadTrip->Show(doubler);
            screen.doublerTimerRoadTrip->SetAction({*this, &StateBallsCollection::UpdateCurrentSphereDetails});
        }
        // Owning the road trip's ball is not enough to be offered it: without a completed trip
        // only the info is shown.
        if (!economy.GetCompletedRoadTrips().empty()) return screen.ShowSelect("SELECT");
        return screen.ShowRoadTripInfo();
    }
    screen.ShowSelect(sphere == economy.GetSelectedSphere() ? "CONTINUE" : "SELECT");
    if (sphere == economy.GetJustUnlockedSphere()) screen.ShowJustUnlocked();
}

// The order of the tests decides: a ball with its own way of being won is caught before the price
// test, so it offers no coin button whatever its price says.
void StateBallsCollection::ShowLockedSphere(VessaSphereModels sphere) {
    ScreenBallsCollection& screen = *currentScreen;
    Economy& economy = *shared.economy;
    if (sphere != none && sphere == shared.GetSpecialSphere()) {
        if (screen.uiSeasonShopDetailsContainer)
            screen.uiSeasonShopDetailsContainer->SetDoubler(economy.Season_GetDoublerRemainingTime());
        return;
    }
    if (sphere == SocialMedia) {
        return screen.ShowSocial(!economy.IsVisitedTiktok(), !economy.IsVisitedInstagram(),
                                 !economy.IsVisitedDiscord());
    }
    if (sphere == veiledSphere) {
        ShowVeil();
        return screen.ShowUnveilInfo();
    }
    if (sphere == shared.worldsManager->GetCurrentPrizeSphere()) return screen.ShowWorldsPrizeInfo();
    // A ball at 5,000 is shown as affordable with 5,000 coins and not with 4,999. A price below 1
    // offers nothing.
    if (const int price = economy.GetSpherePrice(sphere); price >= 1)
        screen.ShowUnlock(price, economy.GetCoins() >= price);
}

// Puts the view of another ball in place of the one on show. The callers set currentSelectedSphere
// themselves; this method changes only views and controllers.
void StateBallsCollection::ChangeSphere(VessaSphereModels sphere, Swap swap) {
    // Kept before SetCurrentSphereView replaces the shared view, since the old one still has to
    // move out.
    previousSphereView = shared.currentSphereView;
    previousController = currentController;
    const Engine::Ref<VisualSphereView> view = shared.sphereManager->GetSphereView(sphere);
    if (!view) return;
    view->SetActive(true);
    view->SetFXActive(true);
    currentController = SphereManager::PrepareForGarage(*view);
    const auto target = shared.gameplay->GetVessaTarget();
    currentController->SetVessaTarget(target);
    currentController->SetSphereManager(shared.sphereManager);
    shared.SetCurrentSphereView(view);

    // The old ball leaves to one side and the new one comes from the other. On next, the old goes
    // to +5 headings and the new starts at -5; previous and leaving mirror that.
    const Vector3 reach = target->heading * swapReach;
    const Vector3 away = swap == Swap::next ? reach : -reach;
    if (previousController) {
        previousController->MoveTo(away, swapSeconds, Engine::Ease::InSine, {});
    } else if (previousSphereView) {
        // Without a garage controller there is nothing to move the old view out, so it is released
        // at once.
        shared.sphereManager->ReleaseSphereView(previousSphereView);
    }
    currentController->MoveFrom(-away, swap == Swap::leaving ? swapBackSeconds : swapSeconds, Engine::Ease::OutSine,
                                {});
    previousSphereView = nullptr;
    previousController = nullptr;
}

// Walks on from the ball on show and also sets veiledSphere, which the refresh compares with the
// new ball; so Step must run before UpdateCurrentSphereDetails.
VessaSphereModels StateBallsCollection::Step(int direction) {
    Economy& economy = *shared.economy;
    const SphereBrowsing::Step step = SphereBrowsing::Walk(
        economy.GetSpheresProgression(), currentSelectedSphere, shared.GetSpecialSphere(),
        [&](VessaSphereModels model) { return economy.HasSphere(model); }, direction);
    veiledSphere = step.veiled;
    return step.sphere;
}

void StateBallsCollection::OnNext() {
    currentSelectedSphere = Step(1);
    ChangeSphere(currentSelectedSphere, Swap::next);
    AfterBrowse();
}

void StateBallsCollection::OnPrev() {
    currentSelectedSphere = Step(-1);
    ChangeSphere(currentSelectedSphere, Swap::previous);
    AfterBrowse();
}

// The tab comes before the cursor: a tile counts only when active in the hierarchy, and after a
// step across tiers the new one sits on another tab's page.
void StateBallsCollection::AfterBrowse() {
    UpdateCurrentSphereDetails();
    if (const int tab = EconomySettings::GetSphereTier(currentSelectedSphere); tab != currentSelectedTab)
        SelectTab(tab);
    UpdateSelectedCursorState();
}

// A tap on the ball already on show is ignored. Otherwise the new ball comes in as for previous,
// whichever side its tile lies on.
void StateBallsCollection::OnTileSelected(VessaSphereModels sphere) {
    if (sphere == currentSelectedSphere) return;
    UIPublicEvents::FireOnUIButtonClicked();
    currentSelectedSphere = sphere;
    ChangeSphere(sphere, Swap::previous);
    UpdateCurrentSphereDetails();
    UpdateSelectedCursorState();
}

// Turns the page only; the ball on show stays. The cursor then hides if that ball's tile is on a
// page no longer active.
void StateBallsCollection::OnTabSelected(int tab) {
    if (tab == currentSelectedTab) return;
    UIPublicEvents::FireOnUIButtonClicked();
    SelectTab(tab);
    UpdateSelectedCursorState();
}

// The tab is stored before the page is told, so an OnTabSelected raised by the page in return
// would find it equal and stop there.
void StateBallsCollection::SelectTab(int tab) {
    currentSelectedTab = tab;
    currentScreen->SelectTab(tab);
}

// Run again after an unlock or the social ball's award, so that the tiles follow the new
// ownership.
void StateBallsCollection::UpdateTiles() {
    Economy& economy = *shared.economy;
    currentScreen->UpdateTiles([&](VessaSphereModels model) { return economy.HasSphere(model); },
                               economy.GetJustUnlockedSphere());
}

void StateBallsCollection::UpdateSelectedCursorState() {
    const Engine::Ref<BallsCollectionSelection> cursor = currentScreen->ballsCollectionSelection;
    if (!cursor) return;
    const auto tile = sphereCollectionItems.find(currentSelectedSphere);
    const bool inProgression = shared.economy->GetSphereIndex(currentSelectedSphere) >= 0;
    // The cursor needs a tile that exists and is visible: a ball outside the progression, one with
    // no tile, or a tile on a hidden tab hides it. The move is stopped first, so that it does not
    // go on while hiding.
    if (!inProgression || tile == sphereCollectionItems.end() || !tile->second->Object().IsActiveInHierarchy()) {
        cursor->StopMove();
        return cursor->Hide(true);
    }
    cursor->Show(true);
    cursor->GoTo(*tile->second);
}

void StateBallsCollection::ShowVeil() {
    if (!sphereVeil) sphereVeil = ResourceHandler::LoadSphereVeil();
    if (sphereVeil && shared.currentSphereView) sphereVeil->Activate(shared.currentSphereView);
}

void StateBallsCollection::OnUnlock() {
    const VessaSphereModels sphere = currentSelectedSphere;
    const int price = shared.economy->GetSpherePrice(sphere);
    // A refused purchase only draws the page again; the code below counts on the ball being owned.
    if (!shared.AquireSphere(sphere, price, false, false)) return UpdateCurrentSphereDetails();
    // The ball is the player's, and the coins spent, from the tap on, whenever the game is killed.
    shared.economy->SaveWon();
    UIPublicEvents::FireUISphereUnlocked();
    shared.ui->displayCoins->SetValueAnimated(shared.economy->GetCoins(), 0.0f);
    UpdateTiles();
    UpdateCurrentSphereDetails();
    if (!StoredMarks::hasSeenGarageHelp.Get()) StoredMarks::hasSeenGarageHelp.Set();
    // A player who has bought a ball no longer needs the two help bubbles that the home popup
    // chain shows; setting both marks ends them.
    if (!StoredMarks::hasSeenGarageHelp10.Get() || !StoredMarks::hasSeenGarageHelp20.Get()) {
        StoredMarks::hasSeenGarageHelp10.Set();
        StoredMarks::hasSeenGarageHelp20.Set();
    }
    if (shared.analyticsFacade)
        shared.analyticsFacade->LogCoins(Vocabulary::ResAction::Spend, "Balls_Buy", price, LastUnlockedLevel());
    RetiredAnalytics::LogGarageAction(sphere, RetiredAnalytics::GarageAction::Unlock, LastUnlockedLevel());
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogBuySphere(Vocabulary::Source::balls, Vocabulary::Trigger::directWidget,
                                            Vocabulary::UserAction::unlock, Vocabulary::OfferType::single,
                                            Vocabulary::OfferNames::unlockBall, Vocabulary::PurchaseCurrency::hc,
                                            static_cast<float>(price), sphere);
    }
}

void StateBallsCollection::OnSelect() {
    Economy& economy = *shared.economy;
    // The economy has the last word: when it refuses the ball, the garage stays open.
    if (!economy.SelectSphere(currentSelectedSphere)) return;
    if (economy.GetSelectedSphere() != Tarvik &&
        (!StoredMarks::hasSeenGarageHelp10.Get() || !StoredMarks::hasSeenGarageHelp20.Get())) {
        StoredMarks::hasSeenGarageHelp10.Set();
        StoredMarks::hasSeenGarageHelp20.Set();
    }
    OnExit();
}

// The flag is one of StateMenu's, passed by reference, and is set first because OnExit may change
// to home within the call, and home acts on it during that entry.
void StateBallsCollection::LeaveFor(bool& homeFlag) {
    homeFlag = true;
    OnExit();
}

void StateBallsCollection::OnExit() {
    // A swap back takes 0.2 s, in which further taps can arrive; the flag keeps them from starting
    // a second swap or state change.
    if (exiting) return;
    exiting = true;
    const VessaSphereModels selected = shared.economy->GetSelectedSphere();
    if (currentSelectedSphere == selected) {
        ChangeToMenu();
    } else {
        currentSelectedSphere = selected;
        ChangeSphere(selected, Swap::leaving);
        // Needs listeners to be engaged, so OnExit is valid only between Enter and Exit.
        Engine::DelayedCall(*listeners, swapBackSeconds, [this] { ChangeToMenu(); });
    }
    RetiredAnalytics::LogGarageAction(selected, RetiredAnalytics::GarageAction::Exit, LastUnlockedLevel());
}

void StateBallsCollection::ChangeToMenu() {
    stateMachine.ChangeState<StateMenu>();
}

// Toggles the look of the last completed road trip. The label names the opposite of the new state,
// that is, what the next tap does.
void StateBallsCollection::OnLUTGlasses() {
    const int lut = shared.economy->GetLastCompletedRoadTrip();
    if (lut < 1) return Engine::Log::Error("invalid LUT: {}", lut);
    LUTGlassesFX* const glasses = shared.ui->lutGlassesFX.Get();
    if (!glasses) return;
    glasses->Show(false);
    ScreenBallsCollection& screen = *currentScreen;
    if (shared.roadTripLook.IsActive()) {
        glasses->ShowAniPutOff(glassesSeconds);
        shared.SetActiveRoadTripLUT(false, lut, 0.2f, 0.0f);
        screen.ShowGlasses("PUT ON!");
        RetiredAnalytics::LogLUTAction("Deactivate", lut, LastUnlockedLevel());
    } else {
        glasses->ShowAniPutOn(glassesSeconds);
        shared.SetActiveRoadTripLUT(true, lut, 0.1f, 0.9f);
        screen.ShowGlasses("TAKE OFF");
        RetiredAnalytics::LogLUTAction("Activate", lut, LastUnlockedLevel());
    }
}

// The page runs from 0 to 2, in the order of clicks; at() throws on a number outside that.
void StateBallsCollection::OnSocialPage(int page) {
    static constexpr std::array<std::string_view, 3> clicks{"Click_Tiktok", "Click_Instagram", "Click_Discord"};
    Economy& economy = *shared.economy;
    RetiredAnalytics::LogSocialAction(clicks.at(static_cast<size_t>(page)), "Balls", LastUnlockedLevel());
    switch (page) {
        case 0: economy.SetVisitedTiktok(); break;
        case 1: economy.SetVisitedInstagram(); break;
        default: economy.SetVisitedDiscord(); break;
    }
    // The ball is awarded at price 0 once all the pages are visited. Opening videos twice and
    // photos once awards nothing yet, as a repeated page only sets its own mark again.
    if (economy.IsVisitedAllSocialMedia()) {
        shared.AquireSphere(SocialMedia, 0, false, false);
        economy.SaveWon();
        if (shared.eventAnalytics) {
            shared.eventAnalytics->LogCollect(
                Vocabulary::Source::balls, Vocabulary::Trigger::directWidget, Vocabulary::UserAction::social_join,
                Vocabulary::OfferNames::socialJoinBall, {.sphere = SocialMedia, .rollingOfferStep = -1});
        }
        UpdateTiles();
    }
    UpdateCurrentSphereDetails();
    const std::string& address = Engine::Assets::Load<SocialPages>("Settings/SocialPages")->Address(page);
    // The page opens last, when the award is already saved and drawn, since the game may go to the
    // background from here.
    if (!address.empty()) Engine::Application::OpenUrl(address);
}

// The seconds are cut to whole ones, and the reset starts the count anew, so a slice reported on
// going to the background is not counted again in Exit.
void StateBallsCollection::ReportPlaytime() {
    const float seconds = playtimeTimer->GetTime(0);
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameplayTime("StateBalls", static_cast<int>(seconds));
    playtimeTimer->ResetTimer();
}

}  // namespace Vessa
