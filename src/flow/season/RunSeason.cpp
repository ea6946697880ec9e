#include "flow/season/RunSeason.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/rewards/RunRewardStops.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGameBase.h"
#include "flow/season/SeasonScreens.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/season/SeasonCollectItem.h"
#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"
#include "ui/season/UISeasonIngameContainer.h"

namespace Vessa {

namespace {

using EV = EventVocabulary;
const Engine::TimeSpan packPause = Engine::TimeSpan::FromDays(1);

}  // namespace

const StoredMarks::Number& RunSeason::ItemMark() const {
    return onBonusLevel ? StoredMarks::seasonBonusItemLevel : StoredMarks::seasonItemLevel;
}

bool RunSeason::Attending() const {
    return SeasonDetails::CurrentSeasonDetails() && run.Wallet().Season_UserAttending();
}

void RunSeason::Prepare(Level& newLevel, bool everyItemMark) {
    claiming = false;
    activePack = nullptr;
    level = &newLevel;
    onBonusLevel = everyItemMark;
    if (!Attending()) return;
    const Economy& economy = run.Wallet();
    doubled = economy.Season_GetDoublerRemainingTime() > Engine::TimeSpan{};
    // A bonus level is counted as the campaign level that it was reached from.
    markedLevel = everyItemMark ? economy.GetLastUnlockedLevel() : newLevel.GetId();
    if (ItemMark().Get() != markedLevel) {
        if (everyItemMark) {
            if (newLevel.seasonCollectItems.empty()) {
                for (const OrientedPoint& location : newLevel.seasonCollectItemsLocation) {
                    if (const auto item = PlaceItem(newLevel, location)) newLevel.seasonCollectItems.push_back(item);
                }
            }
        } else if (newLevel.hasSeasonCollectItem && !newLevel.seasonCollectItem) {
            newLevel.seasonCollectItem = PlaceItem(newLevel, newLevel.seasonCollectItemLocation);
        }
    }
    if (StoredMarks::seasonPackLevel.Get() != markedLevel && economy.GetTimeSinceLastCollectedSeasonPack() > packPause)
        PlacePack(newLevel);
}

Engine::Ref<SeasonCollectItem> RunSeason::PlaceItem(Level& where, const OrientedPoint& location) {
    const SeasonDetails& details = *SeasonDetails::CurrentSeasonDetails();
    const auto item = ResourceHandler::TryLoadComponent<SeasonCollectItem>(details.collectItem);
    if (!item) {
        Engine::Log::Error("{}: its item {} cannot be loaded", SeasonDetails::assetPath, details.collectItem);
        return nullptr;
    }
    where.PlaceSeasonCollectable(*item, location, "SeasonCollectItem - Level ");
    item->SetCollected(false);
    if (doubled) item->SetDouble();
    UI& ui = *run.Shared().ui;
    item->targetUICamera = ui.uiMainCamera;
    item->transitionCamera = run.Ball() ? run.Ball()->TransitionCamera() : nullptr;
    item->uiSeasonIngameContainer = ui.uiSeasonIngameContainer;
    return item;
}

void RunSeason::PlacePack(Level& where) {
    if (!where.hasSeasonCollectPack || where.seasonCollectPack) return;
    const SeasonDetails& details = *SeasonDetails::CurrentSeasonDetails();
    const auto pack = ResourceHandler::TryLoadComponent<SeasonCollectPack>(details.collectPack);
    if (!pack) {
        Engine::Log::Error("{}: its pack {} cannot be loaded", SeasonDetails::assetPath, details.collectPack);
        return;
    }
    where.PlaceSeasonCollectable(*pack, where.seasonCollectPackLocation, "SeasonCollectPack - Level ");
    pack->SetCollected(false);
    UI& ui = *run.Shared().ui;
    pack->targetUICamera = ui.uiMainCamera;
    pack->transitionCamera = run.Ball() ? run.Ball()->TransitionCamera() : nullptr;
    pack->uiSeasonIngameContainer = ui.uiSeasonIngameContainer;
    where.seasonCollectPack = pack;
}

void RunSeason::SetActive(bool active) {
    RunBall* const ball = run.Ball();
    if (!ball) return;
    if (!active) {
        for (auto* event : {&ball->OnSeasonItemReached, &ball->OnSeasonPackEnter, &ball->OnSeasonPackExit})
            event->RemoveAll(run);
        return;
    }
    ball->OnSeasonItemReached.Add(run, [this](Engine::Collider& c) { Gameplay_OnSeasonItemReached(c); });
    ball->OnSeasonPackEnter.Add(run, [this](Engine::Collider& c) { Gameplay_OnSeasonPackEnter(c); });
    ball->OnSeasonPackExit.Add(run, [this](Engine::Collider& c) { Gameplay_OnSeasonPackExit(c); });
}

void RunSeason::Update() {
    RunBall* const ball = run.Ball();
    const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
    UISeasonIngamePackPopupContainer& card = *run.Shared().ui->uiSeasonIngamePackPopupContainer;
    if (camera && activePack && card.isVisible)
        RunRewardStops::KeepCardOver(card, activePack->GetTransform(), packCardHeight, *camera, true);
}

void RunSeason::Clear() {
    UISeasonIngamePackPopupContainer& card = *run.Shared().ui->uiSeasonIngamePackPopupContainer;
    card.SetAction({});
    card.Hide(true);
    run.Shared().ui->uiSeasonIngameContainer->Hide(true);
    activePack = nullptr;
    claiming = false;
}

void RunSeason::Gameplay_OnSeasonItemReached(Engine::Collider& collider) {
    if (!level) return;
    const Engine::Ref<SeasonCollectItem> item = level->GetSeasonCollectItem(&collider);
    if (!item || item->isCollected) return;
    Economy& economy = run.Wallet();
    const int count = doubled ? SeasonDetails::itemsCountDouble : 1;
    item->StartCollectAnimation(economy.Season_GetCollectItems(), economy.Season_GetCompletedMilestones(), count);
    economy.Season_AddCollectItems(count);
    ItemMark().Set(markedLevel);
    run.Record().collectedSeason += count;
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    if (SharedData& shared = run.Shared(); shared.eventAnalytics) {
        shared.eventAnalytics->LogCollect(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::collide,
                                          EV::OfferNames::pickUpSeasonItem, {.season = count});
    }
}

void RunSeason::Gameplay_OnSeasonPackEnter(Engine::Collider& collider) {
    if (!level || claiming) return;
    activePack = level->GetSeasonCollectPack(&collider);
    if (!activePack || activePack->isCollected) return;
    UISeasonIngamePackPopupContainer& card = *run.Shared().ui->uiSeasonIngamePackPopupContainer;
    card.SetAction({run, [this] { OnPackClaim(); }});
    card.Show(false);
    card.SetDetails(SeasonDetails::itemsCountPack);
    RunBall* const ball = run.Ball();
    if (const auto camera = ball ? ball->GameCamera() : nullptr)
        RunRewardStops::KeepCardOver(card, activePack->GetTransform(), packCardHeight, *camera, false);
}

void RunSeason::Gameplay_OnSeasonPackExit(Engine::Collider&) {
    UISeasonIngamePackPopupContainer& card = *run.Shared().ui->uiSeasonIngamePackPopupContainer;
    card.Hide(false);
    card.SetAction({});
    if (!claiming) activePack = nullptr;
}

// The claim is the pack's at once: its trigger goes off before its pieces leave, so it cannot be offered twice.
void RunSeason::OnPackClaim() {
    if (!activePack || activePack->isCollected || claiming || !level) return;
    claiming = true;
    SharedData& shared = run.Shared();
    UISeasonIngamePackPopupContainer& card = *shared.ui->uiSeasonIngamePackPopupContainer;
    card.SetAction({});
    card.Hide(false);
    Economy& economy = run.Wallet();
    const int count = SeasonDetails::itemsCountPack;
    shared.ConsumeRVTicket(Telvane::AdPlacement::SeasonItemsPack);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::claim,
                                              Telvane::AdPlacement::SeasonItemsPack);
    }
    activePack->StartCollectAnimation(economy.Season_GetCollectItems(), economy.Season_GetCompletedMilestones(), count);
    economy.Season_AddCollectItems(count);
    economy.OnCollectedSeasonPack();
    StoredMarks::seasonPackLevel.Set(markedLevel);
    run.Record().collectedSeason += count;
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::SeasonItemsPack, EV::OfferNames::coreSeasonItemPackClaim,
                                     {.season = count});
    }
    activePack = nullptr;
    claiming = false;
}

}  // namespace Vessa
