#include "flow/run/InGameDisplayAirtime.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "ui/effects/CheckmarkMask.h"

namespace Vessa {

REGISTER_COMPONENT(InGameDisplayAirtime);

namespace {
/// One frame of easing at `rate` per second.
float Towards(float shown, float goal, float rate) {
    return shown + (goal - shown) * Math::Clamp01(Engine::Time::DeltaTime() * rate);
}
}  // namespace

std::string InGameDisplayAirtime::FormatAirtime(float seconds) {
    // Halves go to the even hundredth. The whole jump is rounded before it is split, so that a fraction that
    // rounds up to a full second carries into the seconds ("+1.00") rather than showing a hundredth of 100.
    const auto hundredths = static_cast<long>(std::nearbyint(static_cast<double>(std::max(seconds, 0.0f)) * 100.0));
    return fmt::format("+{}<size=28%>.{:02}</size>", hundredths / 100, hundredths % 100);
}

void InGameDisplayAirtime::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("imageProgressGood", imageProgressGood)("imageProgressNew", imageProgressNew);
    fields("containerTitle", containerTitle)("containerInProgress", containerInProgress);
    fields("containerDone", containerDone)("inProgressLabel", inProgressLabel)("checkmark", checkmark);
}

void InGameDisplayAirtime::SetParts(bool title, bool inProgress, bool done) {
    if (containerTitle) containerTitle->Object().SetActive(title);
    if (containerInProgress) containerInProgress->Object().SetActive(inProgress);
    if (containerDone) containerDone->Object().SetActive(done);
}

void InGameDisplayAirtime::Begin(float max) {
    maxAirtime = max;
    SetParts(true, false, false);
    StopAniCheck();
    if (checkmark) checkmark->animationPercent = 0.0f;
    progressCurrent = progressTemporary = 0.0f;
    if (imageProgressGood) imageProgressGood->fillAmount = 0.0f;
    if (imageProgressNew) imageProgressNew->fillAmount = 0.0f;
    maxReached = false;
    active = true;
}

void InGameDisplayAirtime::LateUpdate() {
    if (!active) return;
    if (maxReached) {
        progressCurrent = Towards(progressCurrent, 1.0f, 5.0f);
        progressTemporary = Towards(progressTemporary, 1.0f, 2.0f);
    } else {
        target = totalAirtime / maxAirtime;
        progressCurrent = Towards(progressCurrent, target, 1.5f);
        constexpr float stillAirborne = 0.0001f;  // s
        if (currentAirtime > stillAirborne) {
            target = (currentAirtime + totalAirtime) / maxAirtime;
            progressTemporary = Towards(progressTemporary, target, 2.0f);
            if (inProgressLabel) inProgressLabel->SetText(FormatAirtime(currentAirtime));
            SetParts(false, true, false);
        } else {
            // Just short of what is banked, so that the new part never hides behind the good one.
            target = totalAirtime * 0.99f / maxAirtime;
            progressTemporary = Towards(progressTemporary, target, 2.0f);
            SetParts(true, false, false);
        }
    }
    if (imageProgressGood) imageProgressGood->fillAmount = progressCurrent;
    if (imageProgressNew) imageProgressNew->fillAmount = progressTemporary;
    if (!maxReached && totalAirtime >= maxAirtime) {
        maxReached = true;
        SetParts(false, false, true);
        if (checkmark) {
            const Engine::Ref<::CheckmarkMask> mark = checkmark;
            aniCheck.Start(*this).Value(0.0f, 1.0f, 0.4f, Engine::Ease::InSine, [mark](float v) {
                if (mark) mark->animationPercent = v;
            });
        }
    }
}

}  // namespace Vessa
