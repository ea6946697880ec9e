/*
 * Runs the missions screen from its opening to its closing: it renews the sets that are due, fills
 * both tabs, plays the checks of newly done missions and pays for finished sets. Init only asks
 * the container for the screen; the work goes on in OnScreenShown, which stores screenMissions and
 * connects the handlers that rely on it. The handlers change the missions manager and the economy
 * first and then refill the screen from them, with currentTabIndex telling which set is meant.
 * OnDestroyMediator takes the connections down again.
 */
#include "flow/missions/MediatorMissions.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Random.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/missions/ButtonMissions.h"
#include "flow/missions/ScreenMissions.h"
#include "flow/modes/ProModes.h"
#include "progress/economy/Economy.h"
#include "progress/missions/MissionsManager.h"
#include "services/ads/AdPlacement.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/framework/Overlay.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {

namespace {

using TabAction = RetiredAnalytics::MissionsTabAction;
using MissionsAction = RetiredAnalytics::MissionsAction;
using EV = EventVocabulary;

constexpr int dailyTab = ScreenMissions::tabDailyIndex;
constexpr int proTab = ScreenMissions::tabProIndex;
/// The beat of the checks of missions done since the last visit.
constexpr float checkBeat = 0.666f;  // s
constexpr float collectedLookDelay = 0.666f;
constexpr float flightSeconds = 1.0f;
constexpr float flightHoming = 0.5f;

int CountTrue(const auto& flags) {
    return static_cast<int>(std::ranges::count(flags, true));
}

}  // namespace

Engine::Ref<MediatorMissions> MediatorMissions::Create(SharedData& shared, Engine::Action<Mission&> onPlayMission,
                                                       Engine::Action<> onContinue, float delay) {
    return Open<MediatorMissions>(shared, std::move(onPlayMission), std::move(onContinue), delay);
}

bool MediatorMissions::CanPlay(const Mission& mission) {
    // Go greys on a mission whose mode the game does not have yet.
    return ProModes::IsPlayable(mission.stateGameType);
}

void MediatorMissions::Init(Engine::Action<Mission&> onPlayMission, Engine::Action<> onContinue, float /*delay*/) {
    OnPlayMission = std::move(onPlayMission);
    OnContinue = std::move(onContinue);
    UI& ui = *shared.ui;
    ui.buttonMissions->StopNotification();
    if (shared.currentProMission) shared.currentProMission->SetActive(false);

    MissionsManager& missions = *shared.missionsManager;
    Economy& economy = *shared.economy;
    // The first pro set is made here, once the level reaches proMissionsLevel; later ones come
    // from collecting. Below that level the set stays empty, which the rest of the code has to
    // allow for.
    if (missions.GetMissionsPro().empty() && economy.GetLastUnlockedLevel() >= proMissionsLevel) {
        missions.NewMissionsPro(economy.GetLastUnlockedLevel(), economy.GetAllInventoryValue(true));
    }
    // An outdated daily set is replaced before the screen is asked for, so OnScreenShown fills the
    // rows from the new one.
    if (missions.NeedChangeMissionsDaily()) NewDaily();

    UIItemContainer& container = *ui.screenMissionsContainer;
    container.resourcePath = screenPath;
    // The handler is set before Show, so it is in place even if the screen appears within that
    // call.
    container.OnShown = {*this, &MediatorMissions::OnScreenShown};
    container.Show(false);
}

void MediatorMissions::NewDaily() {
    Economy& economy = *shared.economy;
    shared.missionsManager->NewMissionsDaily(economy.GetLastUnlockedLevel(), economy.GetAllInventoryValue(true));
}

void MediatorMissions::OnScreenShown() {
    screenMissions = shared.ui->screenMissionsContainer->GetScreen<ScreenMissions>();
    if (!screenMissions) return;
    ScreenMissions& screen = *screenMissions;
    screen.SetActions({
        .onTabChanged = {*this, &MediatorMissions::Screen_OnTabChanged},
        .onCollect = {*this, &MediatorMissions::Screen_OnCollect},
        .onProMission = {*this, &MediatorMissions::Screen_OnProMission},
        .onDailyTimerComplete = {*this, &MediatorMissions::Screen_OnDailyTimerComplete},
        .onClaimPro = {*this, &MediatorMissions::Screen_OnClaimPro},
        .onExit = {*this, &MediatorMissions::Screen_OnExit},
    });
    screen.Show(true);

    const MissionsManager& missions = *shared.missionsManager;
    const bool fullDaily = missions.HaveFullCompletedMissionsDaily();
    const bool fullPro = missions.HaveFullCompletedMissionsPro();
    // The daily tab opens first, unless a pro mission is current or there is no daily set. In both
    // branches the second argument asks about the other tab, the one that is not being opened.
    if (!shared.currentProMission && !missions.GetMissionsDaily().empty()) {
        currentTabIndex = dailyTab;
        screen.ShowTab(dailyTab, missions.HaveJustCompletedMissionsPro());
    } else {
        currentTabIndex = proTab;
        screen.ShowTab(proTab, missions.HaveJustCompletedMissionsDaily());
    }
    ReportTab(currentTabIndex, static_cast<int>(TabAction::Show));

    FillDaily();
    screen.ShowCompletedDaily(fullDaily, false, 0.0f);
    RestartDailyCountdown();
    FillPro();
    screen.ShowCompletedPro(fullPro, false, 0.0f);
    // Only the open tab plays its checks now. Those of the other tab wait for Screen_OnTabChanged,
    // since PlayJustCompleted marks just the one set as shown.
    PlayJustCompleted(currentTabIndex == proTab);
    if (screen.buttonDebug) screen.buttonDebug->Object().SetActive(false);
    if (screen.buttonDebug2) screen.buttonDebug2->Object().SetActive(false);
}

// The rows get the completed flags as last shown, not as they are now. A mission done since then
// still looks open here, which leaves its check for PlayJustCompleted to draw; FillPro does the
// same.
void MediatorMissions::FillDaily() {
    const MissionsManager& missions = *shared.missionsManager;
    screenMissions->SetMissionDetailsDaily(missions.GetMissionsDaily(), missions.GetShownCompletedMissionsDaily(),
                                           missions.GetMissionsRewardsDaily());
}

void MediatorMissions::FillPro() {
    const MissionsManager& missions = *shared.missionsManager;
    screenMissions->SetMissionDetailsPro(missions.GetMissionsPro(), missions.GetShownCompletedMissionsPro(),
                                         missions.GetMissionsRewardsPro());
    // All entries start as false, so a row without a mission counts as not playable, and the
    // second bound keeps a longer set from writing past the array.
    std::array<bool, MissionsData::missionsCount> playable{};
    for (size_t index = 0; index < missions.GetMissionsPro().size() && index < playable.size(); ++index) {
        playable[index] = CanPlay(*missions.GetMissionsPro()[index]);
    }
    screenMissions->SetProPlayable(playable);
}

void MediatorMissions::RestartDailyCountdown() {
    screenMissions->SetDailyRemainingTime(shared.missionsManager->GetDailyMissionsRemainingTime());
}

// Draws a check for each mission of one set done since the last look, one a beat, then moves the
// progress bar. With one mission shown before and two new ones, the checks come at 0.666 s and
// 1.332 s, and the bar starts at 2.198 s and runs from 1 to 3. An empty set returns at once.
void MediatorMissions::PlayJustCompleted(bool pro) {
    MissionsManager& missions = *shared.missionsManager;
    if ((pro ? missions.GetMissionsPro() : missions.GetMissionsDaily()).empty()) return;
    const auto just = pro ? missions.GetJustCompletedMissionsPro() : missions.GetJustCompletedMissionsDaily();
    // The old count has to be read before the update at the end, which moves the shown flags on;
    // the bar would otherwise start from its final value.
    const int start =
        CountTrue(pro ? missions.GetShownCompletedMissionsPro() : missions.GetShownCompletedMissionsDaily());
    const int sum = CountTrue(just);
    if (sum > 0) {
        const bool whole = start + sum == static_cast<int>(MissionsData::missionsCount);
        ScreenMissions& screen = *screenMissions;
        if (pro && whole) screen.ShowClaimPro(false, false);
        // The clear overlay stays up for the whole sequence and its last step hides it. If the
        // sequence is killed that step never runs, which is why OnDestroyMediator hides the
        // overlay as well.
        shared.ui->overlay->Show(Color::clear);
        Engine::Tween& sequence = justCompleteAni.Start(*this).Wait(checkBeat);
        float delay = checkBeat;
        for (int index = 0; index < static_cast<int>(just.size()); ++index) {
            if (!just[index]) continue;
            pro ? screen.ShowMissionCompletedAnimationPro(index, delay)
                : screen.ShowMissionCompletedAnimationDaily(index, delay);
            sequence.Wait(checkBeat);
            delay += checkBeat;
        }
        // The bar is captured by value and tested at each step, because the tween runs on after
        // this method has returned.
        const Engine::Ref<Engine::Slider> bar = screen.ProgressBar(pro ? proTab : dailyTab);
        sequence.Wait(0.2f).Value(static_cast<float>(start), static_cast<float>(start + sum), checkBeat,
                                  Engine::Ease::OutSine, [bar](float value) {
                                      if (bar) ScreenMissions::SetProgressValue(*bar, value);
                                  });
        // When the last mission of the set is among the new ones, the completed look follows the
        // bar, and the overlay stays 0.7 s longer for it.
        if (whole) {
            sequence
                .Call([this, pro] {
                    if (!screenMissions) return;
                    pro ? screenMissions->ShowCompletedPro(true, true, 0.0f)
                        : screenMissions->ShowCompletedDaily(true, true, 0.0f);
                })
                .Wait(0.7f);
        }
        sequence.Call([this] { shared.ui->overlay->Hide(); });
    }
    // This runs at once, while the sequence has only been queued. Closing the screen midway
    // therefore does not bring the same checks back at the next visit.
    pro ? missions.UpdateShownCompletedMissionsPro() : missions.UpdateShownCompletedMissionsDaily();
}

void MediatorMissions::Screen_OnTabChanged() {
    // Reported before the switch, so it names the tab being left; the Show report further down
    // names the one arrived at.
    ReportTab(currentTabIndex, static_cast<int>(TabAction::Change));
    ScreenMissions& screen = *screenMissions;
    if (currentTabIndex == proTab) {
        currentTabIndex = dailyTab;
        screen.ShowTab(dailyTab, false);
        // The daily set can run out while the pro tab is open, so it is tested again on the way
        // back.
        if (shared.missionsManager->NeedChangeMissionsDaily()) {
            NewDaily();
            FillDaily();
            screen.ShowCompletedDaily(shared.missionsManager->HaveFullCompletedMissionsDaily(), true, 0.0f);
            RestartDailyCountdown();
        }
        RestartDailyCountdown();
        PlayJustCompleted(false);
    } else {
        currentTabIndex = proTab;
        screen.ShowTab(proTab, false);
        PlayJustCompleted(true);
    }
    ReportTab(currentTabIndex, static_cast<int>(TabAction::Show));
    ReportMissions(static_cast<int>(MissionsAction::TabChange));
}

void MediatorMissions::Screen_OnCollect() {
    ReportTab(currentTabIndex, static_cast<int>(TabAction::Collect));
    MissionsManager& missions = *shared.missionsManager;
    Economy& economy = *shared.economy;
    ScreenMissions& screen = *screenMissions;
    if (currentTabIndex == proTab) {
        // Pay comes before the new set is made, because it reads the reward of the set that is
        // about to be replaced. The daily branch keeps the same order.
        Pay(missions.GetMissionsRewardsPro(), "MissionsCompleted_Pro", proTab);
        missions.NewMissionsPro(economy.GetLastUnlockedLevel(), economy.GetAllInventoryValue(true));
        // What was paid and the set that replaces the paid one reach the disk together: a kill can neither lose the
        // reward nor pay it twice.
        economy.SaveWon();
        FillPro();
        screen.ShowCompletedPro(false, true, collectedLookDelay);
        ReportMissions(static_cast<int>(MissionsAction::CompletePro), missions.GetTotalCompletedMissionsPro());
        return;
    }
    Pay(missions.GetMissionsRewardsDaily(), "MissionsCompleted_Daily", dailyTab);
    missions.CompleteMissionsDaily();
    // After collecting, either a new daily set is already due and takes over, or the collected one
    // stays in place and the countdown runs on towards the next.
    if (missions.NeedChangeMissionsDaily()) {
        NewDaily();
        FillDaily();
        screen.ShowCompletedDaily(false, true, collectedLookDelay);
        RestartDailyCountdown();
    } else {
        missions.Save();
        FillDaily();
        screen.ShowCompletedDaily(false, false, 0.0f);
        RestartDailyCountdown();
    }
    // As with the pro set: the payment and the set's end reach the disk together.
    economy.SaveWon();
    ReportMissions(static_cast<int>(MissionsAction::CompleteDaily), missions.GetTotalCompletedMissionsDaily());
}

// Credits each currency above zero, then starts its particles from the tab's rewards container.
// The displays count up to the balance read after the credit. Nothing is saved here: the caller
// does that once the set has changed too.
void MediatorMissions::Pay(const MissionsRewards& reward, std::string_view context, int tabIndex) {
    Economy& economy = *shared.economy;
    UI& ui = *shared.ui;
    const Engine::Ref<Engine::RectTransform> source = screenMissions->RewardsContainer(tabIndex);
    const int level = economy.GetLastUnlockedLevel();
    const auto report = [&](EV::ResCurrency currency, int amount) {
        if (shared.analyticsFacade)
            shared.analyticsFacade->LogResources(currency, EV::ResAction::Earn, context, amount, level);
    };
    if (reward.coins > 0) {
        economy.AddCoins(reward.coins);
        ui.coinParticlesBig->source = source;
        ui.coinParticlesBig->Show(flightSeconds, flightHoming);
        ui.displayCoins->SetValueAnimated(economy.GetCoins(), flightSeconds);
        report(EV::ResCurrency::Coin, reward.coins);
    }
    if (reward.tickets > 0) {
        economy.AddTickets(reward.tickets);
        ui.ticketParticlesBig->source = source;
        ui.ticketParticlesBig->Show(flightSeconds, flightHoming);
        report(EV::ResCurrency::Ticket, reward.tickets);
    }
    if (reward.rvTickets > 0) {
        economy.AddRVTickets(reward.rvTickets);
        ui.rvTicketParticlesSmall->source = source;
        ui.rvTicketParticlesSmall->Show(reward.rvTickets, flightHoming);
        ui.displayRVTickets->SetValueAnimated(economy.GetRVTickets(), flightSeconds);
        report(EV::ResCurrency::RVTicket, reward.rvTickets);
    }
}

void MediatorMissions::Screen_OnDailyTimerComplete() {
    ScreenMissions& screen = *screenMissions;
    // The screen's timer only prompts this; the manager decides. If it does not yet want a new
    // set, the rows are redrawn and the countdown is not restarted.
    if (shared.missionsManager->NeedChangeMissionsDaily()) {
        NewDaily();
        FillDaily();
        screen.ShowCompletedDaily(shared.missionsManager->HaveFullCompletedMissionsDaily(), true, 0.0f);
        RestartDailyCountdown();
        return;
    }
    FillDaily();
    screen.ShowCompletedDaily(shared.missionsManager->HaveFullCompletedMissionsDaily(), false, 0.0f);
}

// No mission is completed here. That waits for OnClaimProGranted, which the interface gets as a
// callback along with the ticket balance read after the first call.
void MediatorMissions::Screen_OnClaimPro() {
    shared.ConsumeRVTicket(Telvane::AdPlacement::MissionSkipOne);
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(), {*this, &MediatorMissions::OnClaimProGranted});
}

void MediatorMissions::OnClaimProGranted() {
    ReportTab(proTab, static_cast<int>(TabAction::Claim));
    const MissionsManager::Set& set = shared.missionsManager->GetMissionsPro();
    // Gathers the indices of unfinished missions and completes one at random. With three missions
    // and the middle one done, open holds 0 and 2, and Range(0, 2) picks a slot in open, not a
    // mission. An empty list skips the draw.
    std::vector<size_t> open;
    for (size_t index = 0; index < set.size(); ++index) {
        if (!set[index]->IsCompleted()) open.push_back(index);
    }
    if (!open.empty()) set[open[Engine::Random::Range(0, static_cast<int>(open.size()))]]->ForceComplete();
    // The mission that the ticket bought is done from now on, however soon the game is killed, and the ticket spent.
    shared.missionsManager->Save();
    shared.economy->SaveWon();
    // The rows read the new progress; the check then comes as for any mission done since the last look.
    if (screenMissions) FillPro();
    PlayJustCompleted(true);
    ReportMissions(static_cast<int>(MissionsAction::ClaimPro));
}

void MediatorMissions::Screen_OnProMission(int index) {
    ReportTab(proTab, static_cast<int>(TabAction::Play));
    const MissionsManager::Set& set = shared.missionsManager->GetMissionsPro();
    if (index < 0 || index >= static_cast<int>(set.size())) return;
    // The copied pointer keeps the mission alive through the callback, even if the set is replaced
    // meanwhile.
    const std::shared_ptr<Mission> mission = set[index];
    if (OnPlayMission) OnPlayMission(*mission);
    // OnPlayMission may already have ended this mediator, so it is destroyed only if still alive.
    // Screen_OnExit guards against the same after OnContinue.
    if (IsAlive()) DestroyMediator();
}

void MediatorMissions::Screen_OnExit() {
    ReportTab(currentTabIndex, static_cast<int>(TabAction::Close));
    if (OnContinue) OnContinue();
    if (ReportIfDead("Missions-OnExit")) return;
    DestroyMediator();
}

void MediatorMissions::OnDestroyMediator() {
    // The sequence goes first, so none of its steps runs during the teardown. Clearing the actions
    // keeps the screen from calling back while it is being hidden, and screenMissions is empty if
    // the mediator closes before the screen was shown.
    justCompleteAni.Kill();
    shared.ui->overlay->Hide();
    if (screenMissions) screenMissions->SetActions({});
    UIItemContainer& container = *shared.ui->screenMissionsContainer;
    container.OnShown = {};
    container.Hide(false);
}

void MediatorMissions::ReportTab(int tabIndex, int action) const {
    const MissionsManager& missions = *shared.missionsManager;
    const MissionsManager::Set& set = tabIndex == proTab ? missions.GetMissionsPro() : missions.GetMissionsDaily();
    // An empty set reports -1, which keeps it apart from a set with 0 done. The count takes real
    // progress, not the shown flags, and covers the set held at the moment of the call;
    // Screen_OnCollect therefore reports before it replaces the set.
    const int done = set.empty() ? -1 : static_cast<int>(std::ranges::count_if(set, [](const auto& mission) {
        return mission->IsCompleted();
    }));
    RetiredAnalytics::LogMissionsTabAction(tabIndex, static_cast<TabAction>(action), done,
                                           shared.economy->GetLastUnlockedLevel());
}

void MediatorMissions::ReportMissions(int action, int count) const {
    RetiredAnalytics::LogMissionsAction(static_cast<MissionsAction>(action), shared.economy->GetLastUnlockedLevel(),
                                        count);
}

}  // namespace Vessa
