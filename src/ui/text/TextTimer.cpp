/*
 * Shows the time left until a stored end moment, worked out anew from the UTC clock in each
 * Update, so frames that are late or missed add no drift.
 */
#include "ui/text/TextTimer.h"

#include "engine/canvas/Text.h"

namespace {

constexpr const char* noTime = "-- : --";

// Shows the two largest units that matter: 65 seconds give "1:05", with the seconds padded to two
// digits.
std::string FormatTimeLeft(Engine::TimeSpan left) {
    if (left.Days() > 0) return fmt::format("{}d {}h", left.Days(), left.Hours());
    if (left.Hours() > 0) return fmt::format("{}h {}m", left.Hours(), left.Minutes());
    return fmt::format("{}:{:02}", left.Minutes(), left.Seconds());
}

}  // namespace

REGISTER_COMPONENT(TextTimer);

void TextTimer::Describe(Engine::Fields& fields) {
    fields("timeLabel", timeLabel)("prefix", prefix)("emptyStringOnFinish", emptyStringOnFinish);
}

void TextTimer::Awake() {
    if (!timeLabel) timeLabel = GetComponent<Engine::Text>();
    timeLabel->text = noTime;
}

void TextTimer::Update() {
    if (!endTime) return;
    const Engine::TimeSpan left = *endTime - Engine::Clock::UtcNow();
    if (left.ticks > 0) {
        timeLabel->text = prefix + FormatTimeLeft(left);
        return;
    }
    timeLabel->text = emptyStringOnFinish ? "" : prefix + noTime;
    // Stopped before the action runs, so that the action can start the timer again without having
    // that undone.
    StopTimer();
    OnTimerComplete();
}
