/*
 * Shows progress on a fill arc, either at once or by growing a second arc and then swelling the
 * button. SetFill stops an earlier run before it starts another. When the growth ends, one
 * callback hides the second arc and moves the first to the final fill, so the two change together.
 */
#include "ui/effects/SideButtonProgress.h"

#include <algorithm>

#include "engine/canvas/Image.h"

namespace Vessa {

REGISTER_COMPONENT(SideButtonProgress);

namespace {
constexpr float emptyFill = 0.209f;
constexpr float fullSpan = 0.583f;
constexpr float swellScale = 1.1f;
constexpr float swellSeconds = 0.1f;
constexpr float settleSeconds = 0.25f;
constexpr float shortest = 0.001f;  // s
}  // namespace

float SideButtonProgress::FillOf(float progress) {
    // Half progress gives 0.209 + 0.583 * 0.5 = 0.5005.
    return emptyFill + fullSpan * std::clamp(progress, 0.0f, 1.0f);
}

void SideButtonProgress::Describe(Engine::Fields& fields) {
    fields("imageProgress1", imageProgress1)("imageColor1", imageColor1);
    fields("imageProgress2", imageProgress2)("imageColor2", imageColor2);
}

void SideButtonProgress::SetFill(float percent, float fromPercent, float duration, float delay) {
    Stop();
    // Zero and negative durations end here too, and their delay is ignored.
    if (duration <= shortest) {
        imageProgress1->fillAmount = FillOf(percent);
        ShowGain(false, 0.0f);
        return;
    }
    imageProgress1->fillAmount = FillOf(fromPercent);
    ShowGain(true, 0.0f);
    sequence.Start(*this);
    if (delay > 0.0f) sequence.Wait(delay);
    // The second arc grows from zero to the whole of `percent`, not from `fromPercent`.
    sequence.Value(0.0f, percent, duration, Engine::Tween::defaultEase, [this](float gain) { ShowGain(true, gain); })
        .Scale(GetTransform(), swellScale, swellSeconds, Engine::Ease::InSine)
        .Call([this, percent] {
            ShowGain(false, 0.0f);
            imageProgress1->fillAmount = FillOf(percent);
        })
        .Scale(GetTransform(), 1.0f, settleSeconds, Engine::Ease::OutSine);
}

void SideButtonProgress::Stop() {
    sequence.Kill();
    // The kill may come in mid-swell, so the scale is put back by hand.
    GetTransform().SetLocalScale(1.0f);
}

void SideButtonProgress::ShowGain(bool shown, float percent) {
    // The second arc is optional.
    if (!imageProgress2) return;
    imageProgress2->Object().SetActive(shown);
    imageProgress2->fillAmount = FillOf(percent);
}

}  // namespace Vessa
