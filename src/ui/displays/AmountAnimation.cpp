#include "ui/displays/AmountAnimation.h"

namespace Vessa {

void AmountAnimation::Pulse(Engine::Transform& label, float scaleTo) {
    constexpr float pulseSeconds = 0.25f;
    pulse.Start(display).Scale(label, 1.0f, pulseSeconds, Engine::Ease::OutCubic).From(scaleTo);
}

void AmountAnimation::CountTo(int value, float delay, Steps steps, std::function<void(int)> showStep) {
    CancelWaitingCount();
    if (display.Object().IsActiveInHierarchy())
        waiting = display.StartRoutine(Count(value, delay, steps, std::move(showStep)));
}

Engine::Routine AmountAnimation::Count(int value, float delay, Steps steps, std::function<void(int)> showStep) {
    constexpr float stepSeconds = 0.1f;
    co_await Engine::Frames(3);
    // The earlier count stops even when the amount shown is already the new one: left to run, it would carry the
    // display on past the amount that its owner has just asked for.
    counting.Kill();
    if (shown == value) co_return;

    const double distance = static_cast<double>(value) - shown;
    const int count =
        steps == Steps::AlwaysAll ? mostSteps : static_cast<int>(std::min<double>(std::abs(distance), mostSteps));
    counting.Start(display).Wait(delay);
    for (int step = 1; step <= count; ++step) {
        const int amount = Math::RoundToInt(shown + distance * step / count);
        counting.Call([showStep, amount] { showStep(amount); }).Wait(stepSeconds);
    }
}

}  // namespace Vessa
