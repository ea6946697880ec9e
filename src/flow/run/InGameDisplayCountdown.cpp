/*
 * Turns elapsed and total time into a clock text and a fill for two ring images. SetTime works out
 * both from the same pair, so text and ring change together; at 2.3 s of 10 they are "8" and 0.7.
 */
#include "flow/run/InGameDisplayCountdown.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(InGameDisplayCountdown);

std::string InGameDisplayCountdown::FormatRemaining(float time, float totalTime) {
    constexpr float minute = 60.0f;
    const float remaining = totalTime - time;
    // Exactly 60 s left still reads "60"; 60.5 s gives one minute and 0.5 s rounded up, "1:01".
    if (remaining > minute) {
        const float minutes = std::floor(remaining / minute);
        return fmt::format("{}:{:02}", static_cast<int>(minutes),
                           static_cast<int>(std::ceil(remaining - minute * minutes)));
    }
    return std::to_string(static_cast<int>(std::ceil(remaining)));
}

float InGameDisplayCountdown::FillAt(float time, float totalTime) {
    // The passed time is rounded up, not the fill, and totalTime must not be zero.
    return 1.0f - std::ceil(time) / totalTime;
}

void InGameDisplayCountdown::Describe(Engine::Fields& fields) {
    fields("imageBg", imageBg)("imageProgressBG", imageProgressBG)("imageProgress0", imageProgress0);
    fields("imageProgress1", imageProgress1)("label", label);
}

void InGameDisplayCountdown::SetProgress(float progress) {
    if (imageProgress0) imageProgress0->fillAmount = progress;
    if (imageProgress1) imageProgress1->fillAmount = progress;
}

void InGameDisplayCountdown::SetTime(float time, float totalTime) {
    label->SetText(FormatRemaining(time, totalTime));
    SetProgress(FillAt(time, totalTime));
}

}  // namespace Vessa
