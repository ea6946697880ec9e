/*
 * Turns a road trip's amount into a slider position, a label and a van's height and tilt, and
 * passes a level's calls on to the bar and the doubler. Both SetProgress forms of the bar stop a
 * running count and end in SetProgressSlider, which stores the amount and lays everything out.
 * Widget references are tested before use, so a layout may leave parts out.
 */
#include "ui/roadtrip/RoadTripWidgets.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Format.h"
#include "ui/text/TextTimer.h"

namespace Vessa {

REGISTER_COMPONENT(UIRoadTripProgressBar);
REGISTER_COMPONENT(UIRoadTripDoublerTimer);
REGISTER_COMPONENT(UIRoadTripBadge);
REGISTER_COMPONENT(UIRoadTripIngameProgress);

namespace {

constexpr float vanArcDegrees = 22.0f;

void SetActive(const auto& ref, bool state) {
    if (ref) ref->Object().SetActive(state);
}

}  // namespace

Engine::Asset<Engine::Sprite> RoadTripSticker(const std::vector<Engine::Asset<Engine::Sprite>>& sprites, int roadTrip) {
    // Trip numbers are remote values: one past the stickers shipped has none.
    if (roadTrip < 1 || roadTrip > static_cast<int>(sprites.size())) return nullptr;
    // Trips count from 1 and the list from 0: trip 3 takes entry 2.
    return sprites[static_cast<std::size_t>(roadTrip - 1)];
}

void UIRoadTripProgressBar::Describe(Engine::Fields& fields) {
    fields("progressLabel", progressLabel)("progressSlider", progressSlider);
    fields("progressSliderMin", progressSliderMin)("progressSliderMax", progressSliderMax);
    fields("progressVan", progressVan)("progressVanImage", progressVanImage)("stickerImage", stickerImage);
    fields("stickerSprites", stickerSprites)("flippedRoad", flippedRoad)("amountMin", amountMin);
    fields("amountMax", amountMax);
}

void UIRoadTripProgressBar::SetSticker(int roadTrip) {
    if (!stickerImage) return;
    const auto sprite = RoadTripSticker(stickerSprites, roadTrip);
    stickerImage->sprite = sprite;
    // The image's object is hidden for a trip without a sticker, and comes back with the next trip
    // that has one.
    stickerImage->Object().SetActive(static_cast<bool>(sprite));
}

void UIRoadTripProgressBar::SetProgressSlider(int value) {
    amount = value;
    // The share of the road covered: 12 in a range of 0 to 30 gives 0.4. An empty range gives 0
    // instead of dividing by zero. Amounts outside the range stop at an end of the road, while the
    // label still shows the number as given.
    const float t =
        amountMin == amountMax
            ? 0.0f
            : Math::Clamp01(static_cast<float>(value - amountMin) / static_cast<float>(amountMax - amountMin));
    if (progressSlider) progressSlider->SetValue(Math::Lerp(progressSliderMin, progressSliderMax, t));
    if (progressLabel)
        progressLabel->text = flippedRoad ? fmt::format("{} / {}", value, amountMax) : std::to_string(value);
    // The van's limits are set again on each update, so other values written to these fields last
    // only until the next one.
    if (flippedRoad) {
        yMin = -22.0f, yMax = 120.0f, yAngle = 22.0f, angleMin = 9.0f, angleMax = -8.0f;
    } else {
        yMin = 2.0f, yMax = 188.0f, yAngle = 22.0f, angleMin = -11.0f, angleMax = 11.0f;
    }
    if (!progressVan) return;
    // The van rides an arc: low in the middle of the road and higher towards its ends.
    const float arc = vanArcDegrees * std::min(std::abs(2.0f * t - 1.0f), 1.0f);
    // Halfway the arc is 0 degrees and c is 1; at either end it is 22 degrees and c is about
    // 0.927.
    const float c = Math::Clamp01(std::cos(arc * Math::degToRad));
    // yMax comes first because c is largest halfway. On the upright road this gives 2 in the
    // middle and about 15.5 at the ends; yMax itself isn't reached.
    const float y = Math::Lerp(yMax, yMin, c);
    // Negating the height turns the arc over: the flipped road has the van at 22 halfway and at
    // about 11.7 at the ends.
    progressVan->SetAnchoredPosition({0.0f, flippedRoad ? -y : y});
    progressVan->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Math::Lerp(angleMin, angleMax, t)});
}

void UIRoadTripProgressBar::SetProgress(int value) {
    // A count still running would overwrite the new value at its next step.
    StopAni();
    SetProgressSlider(value);
}

void UIRoadTripProgressBar::SetProgress(int from, int to, float duration, float delay) {
    StopAni();
    // Shown at once, so that the bar waits out the delay at `from` and not at the previous amount.
    SetProgressSlider(from);
    // Rounding down shows whole items only: 12.9 still reads 12, and when counting up `to` appears
    // only once it is reached.
    ani.Start(*this).Wait(delay).Value(static_cast<float>(from), static_cast<float>(to), duration, Engine::Ease::InSine,
                                       [this](float value) { SetProgressSlider(static_cast<int>(std::floor(value))); });
}

void UIRoadTripIngameProgress::Describe(Engine::Fields& fields) {
    fields("progressBar", progressBar)("doublerTimer", doublerTimer)("collectAnimationTarget", collectAnimationTarget);
}

void UIRoadTripIngameProgress::SetRewardsDetails(int roadTrip) {
    if (progressBar) progressBar->SetSticker(roadTrip);
}

void UIRoadTripIngameProgress::SetProgress(int amount) {
    if (progressBar) progressBar->SetProgress(amount);
}

void UIRoadTripIngameProgress::SetProgress(int from, int to, float duration, float delay) {
    if (progressBar) progressBar->SetProgress(from, to, duration, delay);
}

std::optional<Vector3> UIRoadTripIngameProgress::GetAnimationTarget() const {
    // An empty result tells the caller that there is no place to fly to, which a zero position
    // could not.
    if (!collectAnimationTarget) return std::nullopt;
    return collectAnimationTarget->GetTransform().Position();
}

void UIRoadTripIngameProgress::ShowDouble(bool state) {
    if (!doublerTimer) return;
    if (state) return doublerTimer->ShowWithoutTimer();
    // The doubler's Hide also stops its text timer, so no countdown goes on behind the hidden
    // label.
    doublerTimer->Hide(true);
}

}  // namespace Vessa
