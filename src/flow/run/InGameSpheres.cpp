/*
 * Shows a count as a row of balls, with a second row marking the empty places. A new count is
 * applied at once or after a delay, and one tween holds the waiting change, so there is at most
 * one. Until it is applied, occupied keeps the former count.
 */
#include "flow/run/InGameSpheres.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

namespace Vessa {

REGISTER_COMPONENT(InGameSpheres);

void InGameSpheres::Describe(Engine::Fields& fields) {
    fields("slots", slots)("slotsX", slotsX);
}

void InGameSpheres::Hide(bool instant) {
    // A hidden row still has to show what it was about to show when it comes back, as after a pause.
    tween.Complete();
    UIItem::Hide(instant);
}

void InGameSpheres::SetOccupiedSlots(int count, float delay) {
    constexpr float atOnce = 0.001f;
    // A count still waiting is dropped, or it would later overwrite this newer one.
    tween.Kill();
    if (delay < atOnce) return ApplySlots(count);
    tween = Engine::DelayedCall(*this, delay, [this, count] { ApplySlots(count); });
}

void InGameSpheres::ApplySlots(int count) {
    occupied = count;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // With three slots and a count of 2, balls 0 and 1 are on and only mark 2 is.
        const bool full = static_cast<int>(i) < count;
        slots[i]->Object().SetActive(full);
        if (i < slotsX.size()) slotsX[i]->Object().SetActive(!full);
    }
}

void InGameSpheres::SetBallsVisible(bool state) {
    // Works on opacity alone, so which slots are active stays as ApplySlots left it.
    for (const auto& slot : slots) slot->SetAlpha(state ? 1.0f : 0.0f);
}

void InGameSpheres::SetBallPicture(const Engine::Asset<Engine::Sprite>& picture) {
    if (!picture) return;
    for (const auto& slot : slots) slot->sprite = picture;
}

Engine::Asset<Engine::Sprite> InGameSpheres::BallPicture() const {
    return slots.empty() ? Engine::Asset<Engine::Sprite>{} : slots.front()->sprite;
}

Vector3 InGameSpheres::SlotScreenPoint(int slot) const {
    // Has to come before the clamp, whose upper bound would be -1 for an empty row.
    if (slots.empty()) return {};
    const auto index = static_cast<std::size_t>(std::clamp(slot, 0, SlotCount() - 1));
    return {slots[index]->GetComponent<Engine::RectTransform>()->ScreenPoint(), 0.0f};
}

}  // namespace Vessa
