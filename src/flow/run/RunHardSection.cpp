/*
 * Runs a level's hard section from its entry to the chest at its end and then takes the section
 * away. Setup places two box triggers and listens for them; they record the attempt and the actual
 * entry. Reaching the chest pays the coins at once, locks input and parks the ball for a camera
 * view over the section. After a delay, a transition leads to the rewind, which puts the ball back
 * at the last checkpoint, clears the listeners and destroys the section's levels.
 */
#include "flow/run/RunHardSection.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/RunBall.h"
#include "flow/run/ScreenPause.h"
#include "flow/run/StateGame.h"
#include "gameplay/level/BallTriggers.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/SubLevel.h"
#include "gameplay/pickups/CoinChestTarget.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/framework/Overlay.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {
namespace {

using Action = RetiredAnalytics::HardSectionAction;

// These offsets are applied in the frame of the pose they are added to, so the 20 follows the
// section's direction, not the world's.
const Vector3 startTriggerOffset{0.0f, 5.0f, 20.0f};
const Vector3 middleTriggerOffset{0.0f, 5.0f, 0.0f};
const Vector3 triggerScale{15.0f, 15.0f, 2.0f};
// In the chest's own frame, where +y runs along the road towards it.
const Vector3 stopInChest{0.0f, -1.666f, 0.5f};
const Vector3 lookInChest{0.0f, 0.0f, 0.5f};
const Vector3 panoramaFromStop{0.0f, 18.0f, 13.0f};
const Vector3 panoramaTurn{30.0f, 180.0f, 0.0f};  // degrees
constexpr float panoramaSeconds = 7.0f;
constexpr float fadeSeconds = 1.0f;
constexpr float coinFlightSeconds = 2.5f;
constexpr float cameraBackOnRewind = 2.0f;  // m
constexpr int spawnpointAtFinish = 100;
const Color payColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

// Builds a trigger box under the given sublevel. The parent is set before the pose, which is a
// world pose, so the box ends up where the caller asked wherever the sublevel stands.
GenericVessaSphereTrigger& PlaceTrigger(const char* name, SubLevel& owner, const OrientedPoint& pose) {
    GenericVessaSphereTrigger& trigger = GenericVessaSphereTrigger::CreateBox(name);
    Engine::Transform& transform = trigger.GetTransform();
    transform.SetParent(&owner.GetTransform());
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    transform.SetLocalScale(triggerScale);
    return trigger;
}

}  // namespace

// Gives the pose in which the ball halts before the chest. Stop and look points differ only by
// 1.666 along the chest's y, so the sight runs straight along the road; normalizing it keeps the
// chest's scale out of the rotation.
OrientedPoint RunHardSection::StopPoseAt(const Engine::Transform& chest) {
    const Vector3 stop = chest.TransformPoint(stopInChest);
    const Vector3 sight = chest.TransformPoint(lookInChest) - stop;
    return {stop, Math::LookRotation(Math::Normalized(sight), Math::up)};
}

// Stands in when the chest's level offers no panorama point: 18 up and 13 ahead in the frame of
// the stop pose, turned by 180 degrees to face back over the ball.
OrientedPoint RunHardSection::FallbackPanorama(const OrientedPoint& stop) {
    return stop.TransformOrientedPoint({panoramaFromStop, Math::Euler(panoramaTurn)});
}

// Expects a current level. Each successful call adds a listener, so Clear has to come between two
// of them.
void RunHardSection::Setup() {
    Level& level = *run.currentLevel;
    isCurrentlyInHardSection = false;
    // Index 0 is the lead-in and index 1 the course, so fewer than two sublevels leave nothing to
    // set up. The inside flag has been reset by then in either case.
    if (!level.HasActiveHardcoreSection() || level.hardcoreSectionLevels.size() < 2) return;
    SubLevel& lead = *level.hardcoreSectionLevels.front();
    SubLevel& course = *level.hardcoreSectionLevels[1];
    const OrientedPoint location = level.GetHardcoreSectionLocation(Space::World);
    hardsectionTriggerStart = &PlaceTrigger("hardsectionTriggerStart", lead,
                                            location.TransformOrientedPoint({startTriggerOffset, Math::identity}));
    // The section's course ends at its chest, which stops the ball short of the course's finish; so the ball is
    // counted inside where it leaves the lead-in for the course.
    const OrientedPoint entered = lead.subLevel->GetPointFinish(Space::World);
    hardsectionTriggerMiddle = &PlaceTrigger("hardsectionTriggerMiddle", course,
                                             entered.TransformOrientedPoint({middleTriggerOffset, Math::identity}));
    // The run is the key under which the listener is registered, and Clear removes it by the same
    // key.
    GenericVessaSphereTrigger::OnGenericVessaSphereTriggerEnter.Add(
        run, [this](GenericVessaSphereTrigger& trigger) { OnTriggerEnter(trigger); });
    run.Record().hardSectionExists = true;
    RetiredAnalytics::LogHardSectionAction(Action::Show, run.Wallet().GetLastUnlockedLevel());
}

// Can be called at any stage and more than once, as it only resets what is set.
void RunHardSection::Clear() {
    GenericVessaSphereTrigger::OnGenericVessaSphereTriggerEnter.RemoveAll(run);
    // The overlay is hidden only if the chest view put it up, so one shown for another purpose
    // stays.
    if (std::exchange(isShowingPanorama, false)) run.Shared().ui->overlay->Hide();
    hardsectionTriggerStart = nullptr;
    hardsectionTriggerMiddle = nullptr;
    isCurrentlyInHardSection = false;
}

// The event is shared by the triggers of this type, so the sender is told apart by its address.
// After Clear both references are null and match nothing.
void RunHardSection::OnTriggerEnter(GenericVessaSphereTrigger& trigger) {
    SharedGameplayData& record = run.Record();
    const int lastUnlocked = run.Wallet().GetLastUnlockedLevel();
    // Passing the first trigger already costs the clean run, even if the ball turns back before
    // the course.
    if (&trigger == hardsectionTriggerStart.Get()) {
        record.cleanRun = false;
        RetiredAnalytics::LogHardSectionAction(Action::UserTryEnter, lastUnlocked);
    } else if (&trigger == hardsectionTriggerMiddle.Get()) {
        isCurrentlyInHardSection = true;
        record.hardSectionEntered = true;
        RetiredAnalytics::LogHardSectionAction(Action::UserEntered, lastUnlocked);
    }
}

// Pays the chest and starts the view over the section. The chest is looked up on the parent of the
// collider that was touched; without one, or when it is already collected, nothing happens, so
// repeated contact pays once.
void RunHardSection::Gameplay_OnCoinChestTargetReached(Engine::Collider& collider) {
    const Engine::Transform* parent = collider.GetTransform().Parent();
    const Engine::Ref<CoinChestTarget> chest = parent ? parent->Object().GetComponent<CoinChestTarget>() : nullptr;
    if (!chest || chest->IsCollected()) return;
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    isCurrentlyInHardSection = false;
    // Nothing is tapped while the camera looks over the section.
    shared.ui->overlay->Show(Color::clear);
    isShowingPanorama = true;

    // The coins go to the player at once, whatever becomes of the level.
    const int amount = shared.GetCoinPotCoinsCount() * EconomySettings::perCoinReward;
    run.Wallet().AddCoins(amount);
    if (shared.eventAnalytics) {
        using EV = EventVocabulary;
        shared.eventAnalytics->LogCollect(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::collide,
                                          EV::OfferNames::hardChest, {.coins = amount});
        shared.eventAnalytics->LogResources(EV::ResCurrency::Coin, EV::ResAction::Earn, "HardcoreSectionFinish",
                                            amount);
    }
    record.hardSectionCollectedCoinsAmount = amount;
    chest->SetCollected(true);

    UI& ui = *shared.ui;
    // They fly to the coins that the player sees in the run.
    if (ui.coinParticlesBig && ui.levelCoinsDisplay) {
        ui.coinParticlesBig->source = ui.screenPause->GetComponent<Engine::RectTransform>();
        ui.coinParticlesBig->Redirect(ui.levelCoinsDisplay->GetComponent<Engine::RectTransform>());
        ui.coinParticlesBig->Show(coinFlightSeconds);
    }
    run.hud.Notify(fmt::format("+{}", amount), payColor);

    if (RunBall* ball = run.Ball()) {
        const OrientedPoint stop = StopPoseAt(chest->GetTransform());
        ball->Stop(true, stop);
        // Stays locked until the end of RewindToLastSpawnpoint, which gives control back.
        ball->SetInteractable(false);
        const Level* chestLevel = chest->level.Get();
        const OrientedPoint panorama = chestLevel ? chestLevel->GetPanoramaPoint(Space::World) : OrientedPoint::none;
        // The panorama pose is handed over before the camera changes to the mode that shows it.
        ball->SetHardSectionPanorama(panorama.IsNone() ? FallbackPanorama(stop) : panorama);
        ball->SetCameraMode(CameraMode::hardSectionFinish);
    }
    // Scheduled outside the check for a ball, so the overlay and the section are cleared away even
    // if there is none.
    Engine::DelayedCall(run, panoramaSeconds, [this] {
        run.Shared().ui->ShowTransitionScreen(fadeSeconds, {run, [this] { RewindToLastSpawnpoint(); }}, false);
    });
    RetiredAnalytics::LogHardSectionAction(Action::UserFinished, run.Wallet().GetLastUnlockedLevel());
}

// Picks the pose for the rewind from the checkpoint number in the record: 0 or less means the
// level's start, 100 the finish, and another number its own spawnpoint.
OrientedPoint RunHardSection::RewindTarget() const {
    const Level& level = *run.currentLevel;
    const int number = run.Record().currentSpawnpointNumber;
    if (number <= 0) return level.GetStartSpawnPoint(Space::World);
    if (number == spawnpointAtFinish) {
        const OrientedPoint finish = level.GetPointFinish(Space::Self);
        // The shift is made in the finish's own frame and then taken to the world: a finish at z
        // 200 facing along z gives a point at z 194, half a metre up.
        return level.TransformOrientedPoint(finish.TransformOrientedPoint({{0.0f, 0.5f, -6.0f}, Math::identity}));
    }
    return level.GetSpawnpointByNumber(number, Space::World);
}

// Runs as the callback of the transition screen and undoes what the chest set up. The ball is
// moved off the section before the section is destroyed under it.
void RunHardSection::RewindToLastSpawnpoint() {
    run.sphereStarted = false;
    Level& level = *run.currentLevel;
    if (RunBall* ball = run.Ball()) {
        const OrientedPoint target = RewindTarget();
        ball->SetCameraMode(CameraMode::game);
        ball->StartRewind(target);
        // Set before Respawn, so the ball comes back at this target rather than at an older point.
        ball->SetSpawnPoint(target);
        ball->Respawn(cameraBackOnRewind);
    }
    // Removes the listener and drops the trigger references before the sublevels are destroyed.
    Clear();
    // The level's list is emptied along the way, so it keeps no entries for destroyed sublevels
    // and a later Setup finds fewer than two and stops.
    for (const auto& attached : std::exchange(level.hardcoreSectionLevels, {})) {
        if (attached && attached->subLevel) attached->subLevel->Destroy();
    }
    level.SetActiveHardcoreSectionEntry(false);
    run.Shared().ui->HideTransitionScreen(fadeSeconds);
    if (RunBall* ball = run.Ball()) ball->SetInteractable(true);
}

}  // namespace Vessa
