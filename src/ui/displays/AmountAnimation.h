#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Vessa {

/// What every display of an amount does as it changes: the number pulses, and counts to a new value in a few steps.
/// Both play on real time, as the interface's animations do, so that a screen over a paused run still counts.
class AmountAnimation {
public:
    static constexpr int mostSteps = 8;
    static constexpr float defaultPulseScale = 1.5f;

    /// `shown` is the display's own record of the amount.
    AmountAnimation(Engine::Component& display, const int& shown) : display(display), shown(shown) {}

    void Pulse(Engine::Transform& label, float scaleTo);

    enum class Steps { OnePerUnit, AlwaysAll };
    /// Begins three frames from now and after `delay` seconds. On an inactive display it does nothing.
    void CountTo(int value, float delay, Steps steps, std::function<void(int)> showStep);
    /// A count that has begun goes on to its end.
    void CancelWaitingCount() const { waiting.Stop(); }

private:
    Engine::Routine Count(int value, float delay, Steps steps, std::function<void(int)> showStep);

    Engine::Component& display;
    const int& shown;
    Engine::RoutineHandle waiting;
    Engine::Tween counting;
    Engine::Tween pulse;
};

}  // namespace Vessa
