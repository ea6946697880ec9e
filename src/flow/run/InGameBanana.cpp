/*
 * Shows a count and a bar whose only store is the image's own fill, which Fill reads back.
 */
#include "flow/run/InGameBanana.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(InGameBanana);

void InGameBanana::Describe(Engine::Fields& fields) {
    fields("imageBg", imageBg)("imageProgressBG", imageProgressBG)("imageProgress", imageProgress)("icon", icon);
    fields("labelCount", labelCount);
}

void InGameBanana::SetCount(int count) {
    labelCount->SetText(std::to_string(count));
}

void InGameBanana::SetProgress(float progress) {
    imageProgress->fillAmount = progress;
}

void InGameBanana::SetTime(float time, float totalTime) {
    // The time is what has passed, rounded up: 2.3 s of 10 counts as 3 and leaves 0.7. totalTime
    // must not be zero.
    SetProgress(1.0f - std::ceil(time) / totalTime);
}

float InGameBanana::Fill() const {
    return imageProgress->fillAmount;
}

}  // namespace Vessa
