/*
 * Shows the road trip's widgets and windows and passes button presses to the actions their owners
 * set. Describe lists the fields by name, Init wires the buttons, and the setters then hand trip
 * numbers, item counts and remaining time down to the child widgets. The three windows build on
 * UIRoadTripWindow, whose Describe and Init they call before adding their own parts. Many parts
 * are optional, so the setters test a reference before using it.
 */
#include "flow/roadtrip/RoadTripScreens.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/math/ColorUtils.h"
#include "ui/buttons/UIButton.h"
#include "ui/framework/UIParts.h"
#include "ui/roadtrip/RoadTripWidgets.h"

namespace Vessa {

REGISTER_COMPONENT(UIRoadTripStickerPrize);
REGISTER_COMPONENT(UIRoadTripStickerWall);
REGISTER_COMPONENT(UIRoadTripHomeButton);
REGISTER_COMPONENT(UIRoadTripIngamePackPopup);
REGISTER_COMPONENT(UIRoadTripScreenDetails);
REGISTER_COMPONENT(UIRoadTripScreenRewards);
REGISTER_COMPONENT(UIRoadTripScreenEnd);

namespace {

constexpr std::string_view stickerPrefix = "stickers_";

// A missing place gives (0, 0, 0), which a caller cannot tell from a real point there.
Vector3 ScreenPointOf(const Engine::Ref<Engine::RectTransform>& place) {
    return place ? Vector3(place->ScreenPoint(), 0.0f) : Vector3{};
}

}  // namespace

void UIRoadTripStickerPrize::Describe(Engine::Fields& fields) {
    fields("stickerImage", stickerImage)("stickerSprites", stickerSprites);
}

void UIRoadTripStickerPrize::SetSticker(int roadTrip) {
    if (!stickerImage) return;
    const auto sprite = RoadTripSticker(stickerSprites, roadTrip);
    stickerImage->sprite = sprite;
    // A trip without a sprite switches the whole object off, so no blank image is left standing.
    stickerImage->Object().SetActive(static_cast<bool>(sprite));
}

void UIRoadTripStickerWall::Describe(Engine::Fields& fields) {
    fields("walls", walls)("wallSpeed", wallSpeed);
}

// Each sticker's picture is named after its trip: "stickers_3".
void UIRoadTripStickerWall::Init() {
    UIItem::Init();
    // Both colours are set here, so values put in these public fields before Init are overwritten.
    colorStickerOn = TelvaneX::ColorUtils::FromHex("FFFFFFAA");
    colorStickerOff = TelvaneX::ColorUtils::FromHex("22222244");
    // Without this a second Init would list the same images twice.
    stickerImages.clear();
    for (const auto& wall : walls) {
        if (!wall) continue;
        for (const auto& image : wall->Object().GetComponentsInChildren<Engine::Image>(true)) {
            if (!image->sprite) continue;
            const std::string_view name = image->sprite->name;
            if (!name.starts_with(stickerPrefix)) continue;
            // The prefix is 9 characters long, so "stickers_3" leaves "3" and the image is filed
            // under 3. A rest that is no number is skipped. One number can hold several images, as
            // the walls may repeat a sticker.
            if (const auto number = Engine::ParseNumber<int>(name.substr(stickerPrefix.size())))
                stickerImages[*number].push_back(image);
        }
    }
}

// Dims the stickers found by Init, then lights those listed, so the list must be the full set and
// not just the new ones. Numbers without a picture are skipped and duplicates do no harm. Before
// Init the map is empty and the call changes nothing.
void UIRoadTripStickerWall::SetActiveStickers(const std::vector<int>& stickers) {
    for (auto& [number, images] : stickerImages) {
        for (const auto& image : images) {
            if (image) image->color = colorStickerOff;
        }
    }
    for (const int number : stickers) {
        const auto found = stickerImages.find(number);
        if (found == stickerImages.end()) continue;
        for (const auto& image : found->second) {
            if (image) image->color = colorStickerOn;
        }
    }
}

// Three walls side by side make an endless band.
void UIRoadTripStickerWall::Update() {
    for (const auto& wall : walls) {
        if (!wall) continue;
        const float width = wall->Width();
        float x = wall->AnchoredPosition().x + Engine::Time::DeltaTime() * wallSpeed;
        // Jumping by three widths, rather than to a fixed place, keeps the spacing. With width
        // 100, walls at -49, 51 and 151 become -49, 51 and -149, still 100 apart. This needs three
        // walls of equal width; the second test does the same for the first in the other
        // direction, so wallSpeed may have either sign.
        if (x < -1.5f * width) x += 3.0f * width;
        if (x > 1.5f * width) x -= 3.0f * width;
        wall->SetAnchoredX(x);
    }
}

void UIRoadTripHomeButton::Describe(Engine::Fields& fields) {
    fields("button", button)("progressBar", progressBar)("doublerTimer", doublerTimer);
}

void UIRoadTripHomeButton::Init() {
    // The button is wired once to the member; SetAction later replaces the member without wiring
    // again.
    WireButton(button, *this, action);
    UIItem::Init();
}

void UIRoadTripHomeButton::SetRewardsDetails(int roadTrip) {
    if (progressBar) progressBar->SetSticker(roadTrip);
}

void UIRoadTripHomeButton::SetProgress(int amount) {
    if (progressBar) progressBar->SetProgress(amount);
}

void UIRoadTripHomeButton::SetProgress(int from, int to, float duration, float delay) {
    if (progressBar) progressBar->SetProgress(from, to, duration, delay);
}

void UIRoadTripHomeButton::SetDoubler(Engine::TimeSpan remaining) {
    if (!doublerTimer) return;
    // Zero or negative time counts as no doubler and hides the timer.
    if (remaining > Engine::TimeSpan{}) return doublerTimer->Show(remaining);
    doublerTimer->Hide(false);
}

void UIRoadTripIngamePackPopup::Describe(Engine::Fields& fields) {
    fields("amountLabel", amountLabel)("buttonClaim", buttonClaim);
}

void UIRoadTripIngamePackPopup::Init() {
    WireButton(buttonClaim, *this, OnClaim);
    UIItem::Init();
}

void UIRoadTripIngamePackPopup::SetDetails(int amount) {
    if (!amountLabel) return;
    amountLabel->text = fmt::format("+{}", amount);
    // The new text changes the label's width, so the parent's layout is rebuilt to move its
    // neighbours too; a label without a parent rebuilds itself.
    const Engine::Transform* parent = amountLabel->GetTransform().Parent();
    Engine::Layout::RebuildAll(parent ? parent->Object() : amountLabel->Object());
}

void UIRoadTripWindow::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("theCamera", theCamera)("spherePrizeLocation", spherePrizeLocation);
    fields("glassesPrizeLocation", glassesPrizeLocation)("stickerPrize", stickerPrize)("progressBar", progressBar);
}

// The sticker prize has a shown state of its own, so it has to follow the window here and in Hide.
void UIRoadTripWindow::Show(bool instant) {
    UIWindow::Show(instant);
    SetShown(stickerPrize, true, instant);
}

void UIRoadTripWindow::Hide(bool instant) {
    UIWindow::Hide(instant);
    SetShown(stickerPrize, false, instant);
}

void UIRoadTripWindow::SetRewardsDetails(int roadTrip) {
    if (stickerPrize) stickerPrize->SetSticker(roadTrip);
    if (progressBar) progressBar->SetSticker(roadTrip);
}

void UIRoadTripWindow::SetProgress(int amount) {
    if (progressBar) progressBar->SetProgress(amount);
}

void UIRoadTripWindow::SetProgress(int from, int to, float duration, float delay) {
    if (progressBar) progressBar->SetProgress(from, to, duration, delay);
}

// Worked out anew at each call, which is why RoadTripPrizeShow asks again once the window has come
// in.
Vector3 UIRoadTripWindow::GetScreenPointForSpherePrize() const {
    return ScreenPointOf(spherePrizeLocation);
}

Vector3 UIRoadTripWindow::GetScreenPointForGlassesPrize() const {
    return ScreenPointOf(glassesPrizeLocation);
}

void UIRoadTripScreenDetails::Describe(Engine::Fields& fields) {
    UIRoadTripWindow::Describe(fields);
    fields("stickerWall", stickerWall)("buttonClaim", buttonClaim)("buttonExitBig", buttonExitBig);
    fields("buttonExitSmall", buttonExitSmall)("doublerTimer", doublerTimer);
}

// Both exits lead to OnExit, so the owner need not know which of them was on screen.
void UIRoadTripScreenDetails::Init() {
    UIRoadTripWindow::Init();
    WireButton(buttonClaim, *this, OnClaim);
    WireButton(buttonExitBig, *this, OnExit);
    WireButton(buttonExitSmall, *this, OnExit);
}

// Replaces both actions at once: to disable the claim alone, pass an empty claim together with the
// exit again.
void UIRoadTripScreenDetails::SetActions(Engine::Action<> onClaim, Engine::Action<> onExit) {
    OnClaim = std::move(onClaim);
    OnExit = std::move(onExit);
}

void UIRoadTripScreenDetails::SetActiveStickers(const std::vector<int>& stickers) {
    if (stickerWall) stickerWall->SetActiveStickers(stickers);
}

// With 15 minutes left the countdown shows and the claim goes; at zero or less ShowClaim puts the
// claim back. The buttons switch even if the timer is missing.
void UIRoadTripScreenDetails::SetDoubler(Engine::TimeSpan remaining) {
    if (remaining <= Engine::TimeSpan{}) return ShowClaim();
    if (doublerTimer) doublerTimer->Show(remaining);
    ShowClaimOrWayOut(false, buttonClaim, buttonExitSmall, buttonExitBig);
}

// Also the timer's own action, so the timer can bring the claim back without the mediator.
void UIRoadTripScreenDetails::ShowClaim() {
    SetShown(doublerTimer, false, false);
    ShowClaimOrWayOut(true, buttonClaim, buttonExitSmall, buttonExitBig);
}

void UIRoadTripScreenDetails::OnEnable() {
    if (doublerTimer) doublerTimer->SetAction({*this, &UIRoadTripScreenDetails::ShowClaim});
}

// Takes back the action set in OnEnable, so the timer does not call into a disabled window.
void UIRoadTripScreenDetails::OnDisable() {
    if (doublerTimer) doublerTimer->SetAction({});
    UIRoadTripWindow::OnDisable();
}

void UIRoadTripScreenRewards::Describe(Engine::Fields& fields) {
    UIRoadTripWindow::Describe(fields);
    fields("buttonCollect", buttonCollect);
}

void UIRoadTripScreenRewards::Init() {
    UIRoadTripWindow::Init();
    WireButton(buttonCollect, *this, OnCollect);
}

// Init does not show the button, so the owner shows it on opening and hides it at the press to
// prevent a second collect.
void UIRoadTripScreenRewards::ShowButton(bool state, bool instant) {
    SetShown(buttonCollect, state, instant);
}

void UIRoadTripScreenEnd::Describe(Engine::Fields& fields) {
    UIRoadTripWindow::Describe(fields);
    fields("buttonExit", buttonExit);
}

// Like the rewards window, but its one button leads out and collects nothing.
void UIRoadTripScreenEnd::Init() {
    UIRoadTripWindow::Init();
    WireButton(buttonExit, *this, OnExit);
}

}  // namespace Vessa
