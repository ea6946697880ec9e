/*
 * Puts the running event's item and pack into a level, offers the pack on a card while the ball is
 * beside it, and books what is taken. Prepare picks the event, season or road trip, and the
 * methods after it branch on that stored choice. SetActive ties the ball's signals to the
 * Gameplay_ handlers, which give up until Prepare has set a level. A pack goes from the enter
 * signal through the card's claim and the ticket to OnRewardedSuccess_PackClaim, with activePack
 * and claiming carrying it between the steps.
 */
#include "flow/season/RunSeason.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/rewards/RunRewardStops.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGameBase.h"
#include "flow/season/SeasonScreens.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/season/RoadTripCollectables.h"
#include "gameplay/pickups/season/SeasonCollectItem.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/seasons/SeasonDetails.h"
#include "ui/UIPublicEvents.h"
#include "ui/roadtrip/RoadTripWidgets.h"
#include "ui/season/UISeasonIngameContainer.h"

namespace Vessa {

namespace {

using EV = EventVocabulary;
// A pack is placed only when strictly more than this has passed since the last one; at exactly one
// day it still waits.
const Engine::TimeSpan packPause = Engine::TimeSpan::FromDays(1);

}  // namespace

// Campaign and bonus levels keep separate item marks: an item taken on the bonus level reached
// from level 12 leaves level 12's own item due. Prepare has to set onBonusLevel before asking for
// the mark.
const StoredMarks::Number& RunSeason::ItemMark() const {
    return onBonusLevel ? StoredMarks::seasonBonusItemLevel : StoredMarks::seasonItemLevel;
}

// A season counts only while its details exist, which lets PlaceItem and PlacePack dereference
// them unchecked. A player who does not attend the season falls through to the road-trip check.
RunSeason::Event RunSeason::CurrentEvent() const {
    const Economy& economy = run.Wallet();
    if (SeasonDetails::CurrentSeasonDetails() && economy.Season_UserAttending()) return Event::season;
    // The two never run together: a trip is joined only while no season is open.
    return economy.RoadTrip_UserAttending() ? Event::roadTrip : Event::none;
}

// Drops any claim left from the level before, then settles the event once; the rest of the run
// uses the stored value and does not ask the wallet again.
void RunSeason::Prepare(Level& newLevel, bool everyItemMark) {
    claiming = false;
    activePack = nullptr;
    level = &newLevel;
    onBonusLevel = everyItemMark;
    event = CurrentEvent();
    if (event == Event::none) return;
    const Economy& economy = run.Wallet();
    const bool isSeason = event == Event::season;
    // The in-level bar shows the sticker of the trip that runs.
    if (!isSeason && run.Shared().ui->roadTripIngameProgress)
        run.Shared().ui->roadTripIngameProgress->SetRewardsDetails(economy.GetRoadTrip());
    // Only items look at this flag; a pack adds the same count with or without the doubler.
    doubled = (isSeason ? economy.Season_GetDoublerRemainingTime() : economy.RoadTrip_GetDoublerRemainingTime()) >
              Engine::TimeSpan{};
    // A bonus level is counted as the campaign level that it was reached from.
    markedLevel = everyItemMark ? economy.GetLastUnlockedLevel() : newLevel.GetId();
    // The mark holds a single level id, that of the last level where an item was taken, so a match
    // means nothing is due here. On a bonus level the first item taken already sets it, and a
    // later Prepare for the same campaign level places none of them.
    if (ItemMark().Get() != markedLevel) {
        // A bonus level holds a season item in each of its parts; a road-trip item has only the level's one place.
        if (everyItemMark && isSeason) {
            // A level that still holds items from an earlier Prepare keeps them and gets no second
            // set.
            if (newLevel.seasonCollectItems.empty()) {
                for (const OrientedPoint& location : newLevel.seasonCollectItemsLocation) {
                    if (const auto item = PlaceItem(newLevel, location)) newLevel.seasonCollectItems.push_back(item);
                }
            }
        } else if (newLevel.hasSeasonCollectItem && !newLevel.seasonCollectItem) {
            newLevel.seasonCollectItem = PlaceItem(newLevel, newLevel.seasonCollectItemLocation);
        }
    }
    const Engine::TimeSpan sincePack =
        isSeason ? economy.GetTimeSinceLastCollectedSeasonPack() : economy.GetTimeSinceLastCollectedRoadTripPack();
    // Both conditions must hold. Unlike the items, campaign and bonus levels share this one mark:
    // a pack taken on level 12 also keeps the pack out of a bonus level that counts as 12.
    if (StoredMarks::seasonPackLevel.Get() != markedLevel && sincePack > packPause) PlacePack(newLevel);
}

// Common to items and packs. The handlers pass over a part whose isCollected is set, so each
// starts as not collected. If the run has no ball at this moment the transition camera is null,
// and nothing here fills it in later.
template <class Part>
void RunSeason::Ready(Part& part) {
    part.SetCollected(false);
    UI& ui = *run.Shared().ui;
    part.targetUICamera = ui.uiMainCamera;
    part.transitionCamera = run.Ball() ? run.Ball()->TransitionCamera() : nullptr;
    part.uiSeasonIngameContainer = ui.uiSeasonIngameContainer;
}

// Returns null when the item cannot be loaded, and the level then goes without it. The event must
// not be none: whatever is not the road trip takes the season's branch and reads its details.
Engine::Ref<SeasonCollectItem> RunSeason::PlaceItem(Level& where, const OrientedPoint& location) {
    Engine::Ref<SeasonCollectItem> item;
    if (event == Event::roadTrip) {
        const auto tripItem = ResourceHandler::LoadRoadTripCollectItem(run.Wallet().GetRoadTrip());
        // The trip's bar is a field of the trip's own item type, so it is set before the pointer
        // is narrowed to the common base.
        if (tripItem) tripItem->roadTripIngameProgress = run.Shared().ui->roadTripIngameProgress;
        item = tripItem;
    } else {
        const SeasonDetails& details = *SeasonDetails::CurrentSeasonDetails();
        item = ResourceHandler::TryLoadComponent<SeasonCollectItem>(details.collectItem);
        if (!item)
            Engine::Log::Error("{}: its item {} cannot be loaded", SeasonDetails::assetPath, details.collectItem);
    }
    if (!item) return nullptr;
    where.PlaceSeasonCollectable(*item, location, "SeasonCollectItem - Level ");
    Ready(*item);
    if (doubled) item->SetDouble();
    return item;
}

void RunSeason::PlacePack(Level& where) {
    // A pack already in the level stays, so preparing the same level twice does not stack two of
    // them.
    if (!where.hasSeasonCollectPack || where.seasonCollectPack) return;
    Engine::Ref<SeasonCollectPack> pack;
    if (event == Event::roadTrip) {
        const auto tripPack = ResourceHandler::LoadRoadTripCollectPack(run.Wallet().GetRoadTrip());
        if (tripPack) tripPack->roadTripIngameProgress = run.Shared().ui->roadTripIngameProgress;
        pack = tripPack;
    } else {
        const SeasonDetails& details = *SeasonDetails::CurrentSeasonDetails();
        pack = ResourceHandler::TryLoadComponent<SeasonCollectPack>(details.collectPack);
        if (!pack)
            Engine::Log::Error("{}: its pack {} cannot be loaded", SeasonDetails::assetPath, details.collectPack);
    }
    if (!pack) return;
    where.PlaceSeasonCollectable(*pack, where.seasonCollectPackLocation, "SeasonCollectPack - Level ");
    Ready(*pack);
    where.seasonCollectPack = pack;
}

// The handlers are added under the run as their owner and removed by that owner, so turning off
// reaches whatever else the run has added to these three signals. The lambdas hold this object,
// which must outlive them. An earlier activation is not checked for, so calls should alternate
// between true and false.
void RunSeason::SetActive(bool active) {
    RunBall* const ball = run.Ball();
    if (!ball) return;
    if (!active) {
        // This local is one of the ball's signals and hides the member of the same name.
        for (auto* event : {&ball->OnSeasonItemReached, &ball->OnSeasonPackEnter, &ball->OnSeasonPackExit})
            event->RemoveAll(run);
        return;
    }
    ball->OnSeasonItemReached.Add(run, [this](Engine::Collider& c) { Gameplay_OnSeasonItemReached(c); });
    ball->OnSeasonPackEnter.Add(run, [this](Engine::Collider& c) { Gameplay_OnSeasonPackEnter(c); });
    ball->OnSeasonPackExit.Add(run, [this](Engine::Collider& c) { Gameplay_OnSeasonPackExit(c); });
}

// With no event running this yields the season's card, which lets Update ask for a card before it
// checks anything else.
UIItem& RunSeason::PackCard() const {
    UI& ui = *run.Shared().ui;
    if (event == Event::roadTrip) return *ui.roadTripIngamePackPopup;
    return *ui.uiSeasonIngamePackPopupContainer;
}

// An empty action takes the claim off the card. An amount of 0 leaves the last figure standing, so
// a card on its way out does not change to +0.
void RunSeason::SetPackCard(Engine::Action<> onClaim, int amount) {
    UI& ui = *run.Shared().ui;
    if (event == Event::roadTrip) {
        ui.roadTripIngamePackPopup->SetAction(std::move(onClaim));
        if (amount > 0) ui.roadTripIngamePackPopup->SetDetails(amount);
        return;
    }
    ui.uiSeasonIngamePackPopupContainer->SetAction(std::move(onClaim));
    if (amount > 0) ui.uiSeasonIngamePackPopupContainer->SetDetails(amount);
}

int RunSeason::CollectedSoFar() const {
    const Economy& economy = run.Wallet();
    return event == Event::roadTrip ? economy.RoadTrip_GetCollectItems() : economy.Season_GetCollectItems();
}

int RunSeason::CompletedMilestones() const {
    const Economy& economy = run.Wallet();
    return event == Event::roadTrip ? economy.RoadTrip_GetCompletedMilestones()
                                    : economy.Season_GetCompletedMilestones();
}

// The wallet keeps the event's total and the run's record only what this run brought in; both need
// the same count.
void RunSeason::AddItems(int count) {
    Economy& economy = run.Wallet();
    if (event == Event::roadTrip) {
        economy.RoadTrip_AddCollectItems(count);
        run.Record().collectedRoadTrip += count;
    } else {
        economy.Season_AddCollectItems(count);
        run.Record().collectedSeason += count;
    }
}

// Ball and camera are fetched anew on each call, and either may be missing; the card then stays
// where it was last put. Once LeavePack has dropped activePack, a card that is hiding no longer
// follows.
void RunSeason::Update() {
    RunBall* const ball = run.Ball();
    const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
    UIItem& card = PackCard();
    if (!camera || !activePack || !card.isVisible) return;
    RunRewardStops::KeepCardOver(card, activePack->GetTransform(), packCardHeight, *camera, true, *run.Shared().ui);
    // Beside a coin pot or a slot machine, both cards show side by side.
    if (rewardStops) RunRewardStops::MakeWay(card, rewardStops->CardsOnRoad());
}

void RunSeason::Clear() {
    UI& ui = *run.Shared().ui;
    // The card helpers choose by the event member, so it is set to each event in turn to reach
    // both cards, whichever one ran, and ends as none.
    for (const Event shown : {Event::season, Event::roadTrip}) {
        event = shown;
        SetPackCard({}, 0);
        PackCard().Hide(true);
    }
    event = Event::none;
    ui.uiSeasonIngameContainer->Hide(true);
    ui.roadTripIngameProgress->Hide(true);
    activePack = nullptr;
    claiming = false;
}

void RunSeason::Gameplay_OnSeasonItemReached(Engine::Collider& collider) {
    if (!level) return;
    const Engine::Ref<SeasonCollectItem> item = level->GetSeasonCollectItem(&collider);
    if (!item || item->isCollected) return;
    UIPublicEvents::FireUIUpgradeSphere();
    const int count = doubled ? SeasonDetails::itemsCountDouble : 1;
    // The animation needs the totals from before this pick-up, so it starts ahead of AddItems.
    // With 12 items and a doubled one it is told 12 and 2; after AddItems it would be told 14 and
    // 2.
    item->StartCollectAnimation(CollectedSoFar(), CompletedMilestones(), count);
    AddItems(count);
    ItemMark().Set(markedLevel);
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    if (SharedData& shared = run.Shared(); shared.eventAnalytics) {
        const bool isSeason = event == Event::season;
        shared.eventAnalytics->LogCollect(
            EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::collide,
            isSeason ? EV::OfferNames::pickUpSeasonItem : EV::OfferNames::pickUpRoadTripItem,
            isSeason ? Received{.season = count} : Received{.items = {{EV::OfferItems::roadTripItem, count}}});
    }
}

void RunSeason::Gameplay_OnSeasonPackEnter(Engine::Collider& collider) {
    // Contacts during a claim are ignored, so activePack stays the pack being claimed.
    if (!level || claiming) return;
    activePack = level->GetSeasonCollectPack(&collider);
    if (!activePack || activePack->isCollected) return;
    const int amount =
        event == Event::roadTrip ? EconomySettings::roadTripItemsCountPack : SeasonDetails::itemsCountPack;
    UIItem& card = PackCard();
    // The card is shown before it is filled, because the season's container gets its body in Show
    // and its SetDetails does nothing without one.
    card.Show(false);
    SetPackCard({run, [this] { OnPackClaim(); }}, amount);
    RunBall* const ball = run.Ball();
    if (const auto camera = ball ? ball->GameCamera() : nullptr)
        RunRewardStops::KeepCardOver(card, activePack->GetTransform(), packCardHeight, *camera, false,
                                     *run.Shared().ui);
    if (rewardStops) RunRewardStops::MakeWay(card, rewardStops->CardsOnRoad());
}

void RunSeason::Gameplay_OnSeasonPackExit(Engine::Collider&) {
    LeavePack();
}

// During a claim activePack is kept even though the card goes: OnRewardedSuccess_PackClaim still
// needs it to animate and count the pack.
void RunSeason::LeavePack() {
    if (event == Event::none) return;
    PackCard().Hide(false);
    SetPackCard({}, 0);
    if (!claiming) activePack = nullptr;
}

// The claim is the pack's at once: its trigger goes off before its pieces leave, so it cannot be offered twice.
void RunSeason::OnPackClaim() {
    // A second tap ends here, as claiming stays set until the ticket's callback, Clear or the next
    // Prepare.
    if (!activePack || activePack->isCollected || claiming || !level || event == Event::none) return;
    claiming = true;
    SharedData& shared = run.Shared();
    // Claiming a pack costs the run its cleanRun; picking up an item does not.
    run.Record().cleanRun = false;
    if (RunBall* const ball = run.Ball()) ball->Stop(false, OrientedPoint::none);
    SetPackCard({}, 0);
    PackCard().Hide(false);
    const auto placement =
        event == Event::season ? Telvane::AdPlacement::SeasonItemsPack : Telvane::AdPlacement::RoadTripItemsPack;
    run.currentAdPlacement = placement;
    shared.ConsumeRVTicket(placement);
    run.Record().adsSkippedRV.push_back(placement);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::collect,
                                              placement);
    }
    // The items wait for this callback: nothing is added to the wallet or the run's record before
    // it comes.
    shared.ui->ConsumeRVTicket(run.Wallet().GetRVTickets(), {run, [this] { OnRewardedSuccess_PackClaim(); }});
}

void RunSeason::OnRewardedSuccess_PackClaim() {
    // Clear or a new Prepare may have come while the ticket was being shown. Both drop activePack,
    // so there is no pack left to count.
    if (!activePack || event == Event::none) {
        claiming = false;
        return;
    }
    SharedData& shared = run.Shared();
    const bool isSeason = event == Event::season;
    const int count = isSeason ? SeasonDetails::itemsCountPack : EconomySettings::roadTripItemsCountPack;
    const auto placement = isSeason ? Telvane::AdPlacement::SeasonItemsPack : Telvane::AdPlacement::RoadTripItemsPack;
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(
            placement, isSeason ? EV::OfferNames::coreSeasonItemPackClaim : EV::OfferNames::coreRoadTripPackClaim,
            isSeason ? Received{.season = count} : Received{.items = {{EV::OfferItems::roadTripItem, count}}});
    }
    // As with an item, the old totals go to the animation first: with 38 collected, a season's
    // pack is told 38 and 5, and AddItems makes it 43 afterwards.
    activePack->StartCollectAnimation(CollectedSoFar(), CompletedMilestones(), count);
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    // The road trip's pack sounds each of its pieces as it leaves; a season's pack is heard at its claim as well.
    if (isSeason) UIPublicEvents::FireUIUpgradeSphere();
    activePack = nullptr;
    claiming = false;
    Economy& economy = run.Wallet();
    // Each event keeps its own time of the last pack, the one that Prepare compares with
    // packPause.
    isSeason ? economy.OnCollectedSeasonPack() : economy.OnCollectedRoadTripPack();
    AddItems(count);
    StoredMarks::seasonPackLevel.Set(markedLevel);
    if (isSeason && shared.analyticsFacade) {
        shared.analyticsFacade->LogSeasonAction(economy.GetSeason(), AnalyticsFacade::SeasonAction::RVItemsPack,
                                                economy.GetLastUnlockedLevel());
    }
}

}  // namespace Vessa
