/*
 * Handles what the ball picks up during a run: coins, tokens, stars, keys, skip tickets and card
 * packs. The handlers follow one pattern: find the item by the collider that was touched, let the
 * level or the item play its collection, and enter the gain in the run record, with feedback to
 * the player along the way. Coins, tokens, stars and keys are only counted in the record here,
 * whereas a ticket goes into the economy and a pack to the worlds manager at once. Without a
 * current level a touch does nothing.
 */
#include "flow/run/RunPickups.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGame.h"
#include "foundation/device/HapticFeedback.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/Collectable.h"
#include "gameplay/pickups/CollectableKey.h"
#include "gameplay/pickups/CollectableStar.h"
#include "gameplay/pickups/WorldsCardsPack.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/ButtonWorldsCollection.h"

namespace Vessa {
namespace {
constexpr float doubleCoinsAtEntry = 0.5f;  // s after the entry
constexpr float coinSparkleScale = 1.25f;
constexpr float tokenSparkleScale = 0.666f;
}  // namespace

void RunPickups::Prepare() {
    // The flag may still be up from an earlier run, so it is cleared before the clover is looked
    // at.
    isDoubleCoins = false;
    if (run.Wallet().GetCloverLeaves() < fullClover) return;
    // A full clover doubles what the coins are worth, not only their look.
    isDoubleCoins = true;
    // The flag is up at once, but the coins in the level change only half a second later.
    Engine::DelayedCall(run, doubleCoinsAtEntry, [this] { MakeLevelDoubleCoins(); });
}

void RunPickups::MakeLevelDoubleCoins() {
    // The level is looked up when the delay has passed, since it may be gone by then.
    if (run.currentLevel) run.currentLevel->DoubleTheCoins();
}

void RunPickups::Gameplay_OnCollectableReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    RunBall* const ball = run.Ball();
    // What was taken stays taken when the run is left for a bonus level and taken up again.
    for (const auto& collectable : run.currentLevel->currentCollectables) {
        // This has to come before CollectCollectable, while the item still counts as not
        // collected. The check also keeps an item that is already collected from being listed
        // again.
        if (collectable && collectable->trigger.Get() == &collider && !collectable->IsCollected())
            record.resumeCollectables.push_back(collectable->uniqueID);
    }
    // The returned type steers the sound, the counters and the notice below. Without a ball the
    // level gets neither camera nor view.
    const CollectableTypes type = run.currentLevel->CollectCollectable(&collider, ball ? ball->GameCamera() : nullptr,
                                                                       ball ? ball->View() : nullptr);
    if (shared.soundController) shared.soundController->OnCollectable(type);
    const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
    Engine::Transform* const carrier = camera ? &camera->GetTransform() : nullptr;
    const Vector3 taken = collider.GetTransform().Position();
    switch (type) {
        case CollectableTypes::worldToken:
            record.runCollectedPhysicalWorldTokens += 1;
            HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
            ResourceHandler::ShowPickupSparkle(carrier, taken, tokenSparkleScale);
            break;
        case CollectableTypes::coin:
            // The record counts coins, and coinValue comes in only for display. If coinValue were
            // 5, a doubled coin worth 2 would add 2 to both counters and show "+10".
            record.runCollectedPhysicalCoins += CoinWorth();
            record.physicalCoinsCollectedOnLevel += CoinWorth();
            run.hud.SetLevelCoins(record.runCollectedPhysicalCoins * coinValue, true);
            run.hud.Notify(fmt::format("+{}", coinValue * CoinWorth()));
            HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
            ResourceHandler::ShowPickupSparkle(carrier, taken, coinSparkleScale, isDoubleCoins);
            // Fired once the counters and the HUD are up to date, so listeners find the new
            // totals.
            GameEvents::Fire_OnCoinReached(GameType::Normal);
            break;
        // Other types are collected and heard, but add nothing to the record's counters.
        default: break;
    }
}

void RunPickups::Gameplay_OnStarReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    // The star is looked up and its ID noted before CollectStar changes the level's state.
    if (const auto star = run.currentLevel->GetCollectableStar(&collider))
        run.Record().resumeStars.push_back(star->uniqueID);
    run.currentLevel->CollectStar(&collider);
    // A star shares the key's sound.
    if (run.Shared().soundController) run.Shared().soundController->OnKey();
    // The upper end is the number of messages, so the index relies on Range leaving that end out.
    const auto message = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(starMessages.size())));
    run.hud.Notify(starMessages[message]);
    run.Record().runCollectedStars += 1;
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
}

void RunPickups::Gameplay_OnKeyReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    for (const auto& key : run.currentLevel->currentCollectableKeys) {
        if (key && key->triggerCollider.Get() == &collider) run.Record().resumeKeys.push_back(key->uniqueID);
    }
    run.currentLevel->CollectKey(&collider);
    if (run.Shared().soundController) run.Shared().soundController->OnKey();
    run.hud.Notify("KEY FOUND!");
    run.Record().runCollectedKeys += 1;
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    GameEvents::Fire_OnKeyReached(GameType::Normal);
}

void RunPickups::Gameplay_OnRVTicketReached(Engine::Collider& collider) {
    // A collider that belongs to no ticket stops here, before the economy is touched.
    if (!run.currentLevel || !run.currentLevel->GetRVTicket(&collider)) return;
    SharedData& shared = run.Shared();
    Economy& economy = run.Wallet();
    using EV = EventVocabulary;
    // The mark holds the economy's last unlocked level, not the levelID of the run record.
    StoredMarks::rvTicketLevel.Set(economy.GetLastUnlockedLevel());
    economy.AddRVTickets(1);
    if (shared.eventAnalytics) {
        // The ticket is reported twice on purpose of different events: once as an item collected,
        // once as a resource earned.
        shared.eventAnalytics->LogCollect(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::collide,
                                          EV::OfferNames::rvForCoin, {.rvTickets = 1, .rollingOfferStep = -1});
        shared.eventAnalytics->LogResources(EV::ResCurrency::RVTicket, EV::ResAction::Earn, "InLevelCollectable", 1);
    }
    run.Record().collectedRVTickets += 1;
    run.currentLevel->CollectRVTicket(&collider);
    run.hud.Notify("+1 SKIP TICKET");
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
}

void RunPickups::Gameplay_OnWorldsCardPackReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    const Engine::Ref<WorldsCardsPack> pack = run.currentLevel->GetWorldsCardsPack(&collider);
    if (!pack) return;
    SharedData& shared = run.Shared();
    UIPublicEvents::FireOnWorldsPackPickup();
    const Engine::Ref<ButtonWorldsCollection> button = shared.ui->buttonWorldsCollection;
    if (button) {
        // The button gets the count before AddUnopenedPack below: with 2 unopened packs it still
        // shows 2 while the third is being collected. Taps on it are turned off for that time.
        button->SetDetails(shared.worldsManager->GetUnopenedPacksCount(), false);
        button->SetInteractable(false);
    }
    // The camera comes from the gameplay's operator here, not from the ball, and is null when
    // either the gameplay or its operator is missing.
    const Engine::Ref<Engine::Camera> camera = shared.gameplay && shared.gameplay->GetCameraOperator()
                                                   ? shared.gameplay->GetCameraOperator()->theCamera
                                                   : nullptr;
    pack->Collect(camera, button);
    shared.worldsManager->AddUnopenedPack(true);
    run.Record().runCollectedWorldsCardPacks += 1;
    StoredMarks::worldsPackLevel.Set(run.Wallet().GetLastUnlockedLevel());
}

}  // namespace Vessa
