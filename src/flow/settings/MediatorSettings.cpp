/*
 * Drives the settings window from its opening to the reward given at its close. Init asks a shared
 * container to load the screen, and the rest of the setup waits for the container's OnShown, as
 * there is no screen to fill before that. From then on each tap comes back through the actions
 * bound there, changes the sound, the haptics or the economy, and the toggles are drawn again from
 * the real state. The player's ball is a second strand with its own delay and routine, and both
 * have to be stopped before the ball is handed back on closing.
 */
#include "flow/settings/MediatorSettings.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/Received.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/settings/ScreenSettings.h"
#include "foundation/device/HapticFeedback.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/sound/SoundController.h"
#include "progress/economy/Economy.h"
#include "services/ads/AdController.h"
#include "services/publisher/HalcynController.h"
#include "ui/buttons/UIButtonToggle.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {
namespace {

/// Volumes above this count as on.
constexpr float halfVolume = 0.5f;
constexpr auto socialMediaBall = VessaSphereModels::SocialMedia;
constexpr float playerSphereScale = 0.05f;
constexpr float playerSphereDistance = 0.55f;
constexpr float playerSphereShowDelay = 0.1f;  // s of real time, once the window has come up

// Gives only the two ends: 0.7 becomes 0, while 0.3 and exactly 0.5 become 1. ShowToggles compares
// against the same threshold, so a button that shows "on" is one whose next tap mutes.
float Switched(float volume) {
    return volume > halfVolume ? 0.0f : 1.0f;
}

Vector3 ScreenPointOf(const Engine::RectTransform& target) {
    return {target.ScreenPoint(), 0.0f};
}

/// The ball's size follows the screen's height, the window's the narrower of the screen's two sides against the
/// design: on a screen taller than the design the window shrinks with its width, and the ball with it, to stay in
/// its socket.
float PlayerSphereScale() {
    // The scale the window would have if it followed the height alone. With a screen 1.5 times as
    // high as the design and a canvas scale of 1.2, the ratio is 0.8 and the ball's scale 0.05 *
    // 0.8 = 0.04. The limit of 1 keeps the ball from growing past its normal size when the canvas
    // scale is the larger.
    const float byHeight = static_cast<float>(Engine::Screen::Height()) / Engine::Canvas::designSize.y;
    return playerSphereScale * std::min(1.0f, Engine::Canvas::ScaleFactor() / byHeight);
}

}  // namespace

Engine::Ref<MediatorSettings> MediatorSettings::Create(SharedData& shared, Engine::Action<> onFinish) {
    return Open<MediatorSettings>(shared, std::move(onFinish));
}

void MediatorSettings::Init(Engine::Action<> onFinish) {
    OnFinish = std::move(onFinish);
    previousPlayerName = shared.economy->GetPlayerName();
    UIItemContainer& container = *shared.ui->genericScreenContainerOnTop;
    container.resourcePath = screenPath;
    // Bound before Show, so that the handler is in place however soon the container reports the
    // screen.
    container.OnShown = {*this, &MediatorSettings::ScreenSettings_OnShown};
    container.Show(false);
    Telvane::AdController::Instance().ShowBanner(false);
}

void MediatorSettings::ScreenSettings_OnShown() {
    screenSettings = shared.ui->genericScreenContainerOnTop->GetScreen<ScreenSettings>();
    ScreenSettings& screen = *screenSettings;
    screen.Show(false);
    screen.SetActions({
        .onNameChanged = {*this, &MediatorSettings::Settings_NameChanged},
        .onMusic = {*this, &MediatorSettings::Settings_OnMusic},
        .onSound = {*this, &MediatorSettings::Settings_OnSound},
        .onHaptic = {*this, &MediatorSettings::Settings_OnHaptic},
        .onPrivacySettings = {*this, [] { HalcynController::OpenPrivacy(); }},
        .onSocialTikTok = {*this,
                           [this] {
                               Settings_OnSocial([](SharedData& hub) { hub.economy->SetVisitedTiktok(); }, tikTokPage);
                           }},
        .onSocialInstagram = {*this,
                              [this] {
                                  Settings_OnSocial([](SharedData& hub) { hub.economy->SetVisitedInstagram(); },
                                                    instagramPage);
                              }},
        .onSocialDiscord = {*this,
                            [this] {
                                Settings_OnSocial([](SharedData& hub) { hub.economy->SetVisitedDiscord(); },
                                                  discordPage);
                            }},
        .onCopyUserID = {*this, [] { Engine::Application::SetClipboard(HalcynController::GetUserID()); }},
        .onContinue = {*this, &MediatorSettings::Settings_OnContinue},
    });
    // The buttons know nothing of the current volumes and haptics by themselves, so they are set
    // once here and again after each switch.
    ShowToggles();
    // Has to follow screen.Show, which puts back the name the editor held before.
    screen.SetPlayerName(shared.economy->GetPlayerName());
    screen.SetUserID(HalcynController::GetUserID());
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogHomeScreenAction(EventVocabulary::HomeScreenAction::Settings,
                                                   shared.economy->GetLastUnlockedLevel());
    }
    PreparePlayerSphere();
}

void MediatorSettings::PreparePlayerSphere() {
    // The ball is optional: without a gameplay, a final camera, a sphere manager or a target in
    // the screen, the window simply opens without it. ShowPlayerSphere and ReleasePlayerSphere
    // cope with that by testing what was really created.
    const Engine::Ref<Engine::Camera> camera = shared.gameplay ? shared.gameplay->GetFinalCamera() : nullptr;
    if (!camera || !shared.sphereManager || !screenSettings->playerSphereTarget) return;
    playerSphereCamera = CameraUse(camera);
    playerSphereView = shared.sphereManager->GetSphereView(shared.economy->GetSelectedSphere());
    // The camera is already held at this point, though there is no ball to draw.
    // ReleasePlayerSphere lets it go when the window closes, whether or not there is a view.
    if (!playerSphereView) return;
    playerSphereView->SetFXActive(true);
    playerSphereController =
        SphereManager::PrepareForUI(*playerSphereView, ScreenPointOf(*screenSettings->playerSphereTarget), camera,
                                    PlayerSphereScale(), playerSphereDistance);
    // Prepared but kept hidden until the delay has passed, since the target's screen point may
    // still change while the window comes up.
    playerSphereController->Hide();
    pendingPlayerSphere = Engine::DelayedCall(*this, playerSphereShowDelay, [this] { ShowPlayerSphere(); });
}

void MediatorSettings::ShowPlayerSphere() {
    // The call is delayed, so what it needs is tested again instead of being taken for granted
    // from PreparePlayerSphere.
    if (!playerSphereController || !screenSettings) return;
    // Placed again where its spot stands now that the window is up, as the window may have moved meanwhile.
    PlacePlayerSphere();
    playerSphereController->Show();
    followingSocket = Engine::StartRoutine(*this, KeepPlayerSphereInItsSocket());
}

void MediatorSettings::PlacePlayerSphere() {
    // Reads the camera, the target's point and the scale afresh on each call, so a resize changes
    // the ball's size as well as its place. The controller and the screen must exist; both callers
    // test that first.
    playerSphereController->SetDetails(shared.gameplay->GetFinalCamera(),
                                       ScreenPointOf(*screenSettings->playerSphereTarget), PlayerSphereScale(),
                                       playerSphereDistance);
}

Engine::Routine MediatorSettings::KeepPlayerSphereInItsSocket() {
    // Where the ball was placed for, and when that changes, as on a resize of the window, where it goes now.
    const auto placing = [this] {
        return std::pair(Engine::Screen::Size(), ScreenPointOf(*screenSettings->playerSphereTarget));
    };
    // Taken right after ShowPlayerSphere has placed the ball, so the first wait ends only when
    // something has moved since. These locals live in the coroutine's frame, which is why the
    // lambdas may refer to them across the waits.
    auto placedFor = placing();
    const auto isGone = [this] { return !playerSphereController || !screenSettings; };
    while (true) {
        // The test for a missing controller or screen has to come first, as placing() dereferences
        // the screen. The size is compared along with the point, because a resize can change the
        // ball's scale while its target stays at the same point.
        co_await Engine::Until([&] { return isGone() || placing() != placedFor; });
        // The wait ends for either of two reasons, and only a move leaves something to place.
        if (isGone()) co_return;
        PlacePlayerSphere();
        placedFor = placing();
    }
}

void MediatorSettings::ReleasePlayerSphere() {
    // The delayed call and the routine both use the controller, so they are stopped before it is
    // dropped. The view's reference is emptied as it is handed back, so a second call would not
    // release the same view twice. The camera goes last, after the ball it draws.
    pendingPlayerSphere.Kill();
    followingSocket.Stop();
    playerSphereController = nullptr;
    if (playerSphereView) shared.sphereManager->ReleaseSphereView(std::exchange(playerSphereView, nullptr));
    playerSphereCamera.Release();
}

void MediatorSettings::ShowToggles() {
    screenSettings->buttonMusic->SetToggle(shared.soundController->MusicVolume() > halfVolume);
    screenSettings->buttonSound->SetToggle(shared.soundController->SoundVolume() > halfVolume);
    screenSettings->buttonHaptic->SetToggle(HapticFeedback::IsEnabled());
}

void MediatorSettings::Settings_NameChanged(const std::string& newName) {
    // The name has already passed through the editor's check. The editor reports at the end of an
    // edit even if nothing changed, so the same name may be stored again.
    shared.economy->SetPlayerName(newName);
}

void MediatorSettings::Settings_OnMusic() {
    SoundController& sound = *shared.soundController;
    sound.SetMusicVolume(Switched(sound.MusicVolume()));
    ShowToggles();
}

void MediatorSettings::Settings_OnSound() {
    SoundController& sound = *shared.soundController;
    sound.SetSoundVolume(Switched(sound.SoundVolume()));
    ShowToggles();
}

void MediatorSettings::Settings_OnHaptic() {
    HapticFeedback::SetEnabled(!HapticFeedback::IsEnabled());
    ShowToggles();
}

// `markVisited` is a plain function pointer, so the lambdas passed for it can capture nothing and
// get the shared data as their argument instead. The visit is counted by the tap, not by anything
// the page reports back.
void MediatorSettings::Settings_OnSocial(void (*markVisited)(SharedData&), std::string_view page) {
    markVisited(shared);
    // Stored before the browser takes over, so that a visit counts though the game is closed from the page.
    shared.economy->Save(false);
    Engine::Application::OpenUrl(std::string(page));
}

void MediatorSettings::Settings_OnContinue() {
    if (ReportIfDead("Settings-Settings_OnContinue")) return;
    DestroyMediator();
}

void MediatorSettings::OnDestroyMediator() {
    // The window may be closed before its screen was ever shown, in which case there are no
    // actions to reset.
    if (screenSettings) screenSettings->ResetActions();
    UIItemContainer& container = *shared.ui->genericScreenContainerOnTop;
    // Cleared because the container is shared: its next user's screen must not be reported to this
    // mediator.
    container.OnShown = {};
    container.Hide(false);
    ReleasePlayerSphere();
    // The social pages' ball is given once, and only then reported.
    if (shared.economy->IsVisitedAllSocialMedia() && shared.AquireSphere(socialMediaBall, 0, true, false)) {
        // Reached only when AquireSphere returns true, so a later closing with all three pages
        // visited neither saves nor logs the ball again if it was refused.
        shared.economy->SaveWon();
        if (shared.eventAnalytics) {
            using Vocabulary = EventVocabulary;
            Received received;
            received.sphere = socialMediaBall;
            shared.eventAnalytics->LogCollect(Vocabulary::Source::settings, Vocabulary::Trigger::directWidget,
                                              Vocabulary::UserAction::social_join,
                                              Vocabulary::OfferNames::socialJoinBall, received);
        }
    }
    // Last, so that the ball is already stored and reported when the owner takes over again.
    OnFinish();
}

}  // namespace Vessa
