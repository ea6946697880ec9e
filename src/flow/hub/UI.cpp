/*
 * Loads the interface in small steps over many frames and gives the rest of the program simple
 * access to it. Init starts the Load routine, which instantiates the four canvases, copies their
 * named items into this object, wires the screens and then wakes the marked ones in groups. Marked
 * screens are switched off as they are found and only woken by WarmUp, so their setup is spread
 * out. `loadPercent` rises along the way, and OnLoaded comes last. The other methods rely on items
 * from the canvases, so they need those canvases to be loaded.
 */
#include "flow/hub/UI.h"

#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/render/Camera.h"
#include "flow/finish/MiniGameBonusBoxes.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/finish/UIMatchThree.h"
#include "flow/finish/UIPachinko.h"
#include "flow/gamemodes/PickGameCarousel.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/home/UIHomeCTARenderer.h"
#include "progress/economy/EconomySettings.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/effects/LUTGlassesFX.h"
#include "ui/framework/BlackScreen.h"
#include "ui/framework/Overlay.h"
#include "ui/framework/ScrollCamera.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/framework/WaitOneFrameAndDeactivate.h"
#include "ui/rewards/RewardedAdButton.h"
#include "ui/rewards/RewardedAdTicketAni.h"
#include "ui/rewards/UILifeBoostRenderer.h"
#include "ui/text/Localization.h"

namespace Vessa {
namespace {

using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

constexpr int preloadCount = 6;
// Shared by Load and WarmUp, so that the progress goes on from where the canvases left it.
constexpr float warmUpStart = 0.7f;

/// Switches off the marked screens, to be woken a few at a time. Those that are off already are left out.
Objects TakeScreensToWarmUp(const Engine::SceneObject& root) {
    Objects screens;
    for (const auto& mark : root.GetComponentsInChildren<WaitOneFrameAndDeactivate>(true)) {
        // Only screens that were on enter the list, because WarmUp switches on whatever it is
        // given.
        if (mark->Object().IsActiveSelf()) screens.emplace_back(mark->Object())->SetActive(false);
    }
    return screens;
}

}  // namespace

REGISTER_COMPONENT(UI);

void UI::Describe(Engine::Fields& fields) {
    fields("eventSystem", eventSystem)("uiMainCamera", uiMainCamera)("uiOnTopCamera", uiOnTopCamera);
    fields("rewardedAdTicketAni", rewardedAdTicketAni);
    fields("lutGlassesFX", lutGlassesFX)("homeCTARenderer", homeCTARenderer);
    fields("miniGameBonusBoxes", miniGameBonusBoxes)("lifeBoostRenderer", lifeBoostRenderer);
    fields("pachinkoCamera", pachinkoCamera)("pachinkoFrontCamera", pachinkoFrontCamera);
    fields("matchThreeCabinet", matchThreeCabinet)("pickGameCarousel", pickGameCarousel);
}

void UI::Init() {
    // The warm-up switches screens on without the player seeing an offer, so impressions are not
    // reported until Load has finished.
    RewardedAdButton::reportsImpressions = false;
    // A drag across the home map presses none of the buttons that it passes over.
    ScrollCamera::OnDragStarted.Add(*this, [this] { SetInteractable(false); });
    ScrollCamera::OnDragFinished.Add(*this, [this] { SetInteractable(true); });
    StartRoutine(Load());
}

// A plain switch that keeps no count of callers: whichever call comes last decides.
void UI::SetInteractable(bool state) {
    eventSystem->SetEnabled(state);
}

bool UI::IsInteractable() const {
    return eventSystem->IsEnabled();
}

void UI::SetScreenLocked(bool state) {
    loadingDots->SetActive(state);
    lockScreenImage->SetActive(state);
}

// Touches go off before the fade begins, and it is HideTransitionScreen that turns them on again,
// once its own fade has ended.
void UI::ShowTransitionScreen(float fadeTime, Engine::Action<> onComplete, bool showLoading) {
    SetInteractable(false);
    loadingText->SetActive(showLoading);
    blackScreen->FadeIn(fadeTime, std::move(onComplete));
}

void UI::HideTransitionScreen(float fadeTime, Engine::Action<> onComplete) {
    if (!blackScreen) return;
    loadingText->SetActive(false);
    blackScreen->FadeOut(fadeTime, {*this, [this, onComplete = std::move(onComplete)] {
                                        // Touches come back before the callback runs, so a
                                        // callback that switches them off again has the last word.
                                        SetInteractable(true);
                                        onComplete();
                                    }});
}

Vector3 UI::GetScreenPointForSlot(int slotIndex) const {
    // An index outside the slots throws, and so does a negative one, which the cast turns into a
    // huge number.
    return {inGameSphereSlots.at(static_cast<std::size_t>(slotIndex))->ScreenPoint(), 0.0f};
}

Vector3 UI::GetScreenPointForIngameTicket() const {
    return {ingameTickets->icon->ScreenPoint(), 0.0f};
}

void UI::SetActiveDisplayRVTickets(bool state, int amount, bool instant) {
    // With the ticket feature off the display is hidden at once, whatever state was asked for.
    if (!EconomySettings::isActiveRVTickets) return displayRVTickets->Hide(true);
    displayRVTickets->Show(state, instant);
    // The number is set only when the display is shown: amount 3 with a false state leaves the old
    // number in place.
    if (state && amount >= 0) displayRVTickets->SetValue(amount);
}

// `newAmount` is the balance after the claim; this method only shows it. The clear overlay stays
// up for the 0.85 seconds of the tear, and the callback runs after it is gone.
void UI::ConsumeRVTicket(int newAmount, Engine::Action<> onComplete) {
    constexpr float tearSeconds = 0.85f;
    overlay->Show(Color::clear);
    displayRVTickets->SetValueAnimated(newAmount, 0.0f);
    rewardedAdTicketAni->SetFromScreenPosition(displayRVTickets->icon->ScreenPoint());
    rewardedAdTicketAni->Show();
    Engine::DelayedCall(*this, tearSeconds, [this, onComplete = std::move(onComplete)] {
        overlay->Hide();
        onComplete();
    });
}

// One template a frame, so that the splash screen keeps moving.
Engine::Routine UI::Load() {
    // Taken first, while the canvases, which become children of this object, are not there yet;
    // each canvas collects its own screens later.
    const Objects ownScreens = TakeScreensToWarmUp(Object());

    Objects preloaded;
    for (int number = 0; number < preloadCount; ++number) {
        preloaded.emplace_back(Engine::Instantiate(fmt::format("Prefabs/UI_LoadRes {}", number), &GetTransform()))
            ->SetName(fmt::format("UI_LoadRes {} TEMP", number));
        // Runs from 0 to 5 * 0.075 = 0.375, just below the 0.4 set after the first canvas.
        loadPercent = static_cast<float>(number) * 0.075f;
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();

    const Objects onTop = LoadCanvas<CanvasOnTopItems>("UI_CanvasOnTop", uiOnTopCamera);
    loadPercent = 0.4f;
    co_await Engine::NextFrame();
    const Objects main = LoadCanvas<CanvasMainItems>("UI_CanvasMain", uiMainCamera);
    GetComponent<UIWindowManager>()->underlay = underlay;
    loadPercent = 0.5f;
    co_await Engine::NextFrame();
    const Objects shops = LoadCanvas<CanvasShopsItems>("UI_CanvasShops", uiMainCamera);
    loadPercent = 0.6f;
    co_await Engine::NextFrame();
    const Objects screens = LoadCanvas<CanvasScreensItems>("UI_CanvasScreens", uiMainCamera);
    // Needs the screens that the canvases bring, so it can run only after they are loaded.
    WireScreens();
    loadPercent = warmUpStart;
    co_await Engine::Frames(2);

    HideTransitionScreen(0.0f);
    Localization::Localize(buttonGameExitLabel.Get(), &Localization::txtExit);
    co_await Engine::NextFrame();
    Objects all = ownScreens;
    for (const Objects* list : {&main, &shops, &screens, &onTop}) all.insert(all.end(), list->begin(), list->end());
    co_await WarmUp(std::move(all));
    co_await Engine::Frames(2);

    // The preloaded objects are kept until the warm-up is over and go only then.
    for (const auto& object : preloaded) Engine::Destroy(*object);
    // Turned on after the extra frames, when the last screens woken have had time to hide again,
    // and before OnLoaded lets others act.
    RewardedAdButton::reportsImpressions = true;
    OnLoaded();
}

Engine::Routine UI::WarmUp(Objects screens) {
    constexpr std::size_t screensPerFrame = 10;
    for (std::size_t done = 1; done <= screens.size(); ++done) {
        screens[done - 1]->SetActive(true);
        if (done % screensPerFrame != 0) continue;
        loadPercent = Math::Lerp(warmUpStart, 1.0f, static_cast<float>(done) / static_cast<float>(screens.size()));
        co_await Engine::NextFrame();
    }
}

// Instantiates a canvas under this object and returns its marked screens, switched off. `Items`
// must be a base of UI and also a component on the prefab's root, next to a Canvas.
template <class Items>
Objects UI::LoadCanvas(std::string_view name, Engine::Ref<Engine::Camera> camera) {
    Engine::SceneObject& root = Engine::Instantiate(fmt::format("Prefabs/{}", name), &GetTransform());
    // Assigns only the `Items` part of this object, so the items taken from other canvases stay as
    // they are.
    static_cast<Items&>(*this) = *root.GetComponent<Items>();
    root.GetComponent<Engine::Canvas>()->SetCamera(camera);
    return TakeScreensToWarmUp(root);
}

void UI::WireScreens() {
    screenHomeTabs->homeCTARenderer = homeCTARenderer;
    screenFinishTabs->miniGameBonusBoxes = miniGameBonusBoxes;
    // The pachinko and match-three screens may be absent and are checked, while the home and
    // finish tabs are required.
    if (uiPachinko) {
        uiPachinko->theCamera = pachinkoCamera;
        uiPachinko->frontCamera = pachinkoFrontCamera;
    }
    if (uiMatchThree) uiMatchThree->SetCabinetRig(matchThreeCabinet);
}

}  // namespace Vessa
