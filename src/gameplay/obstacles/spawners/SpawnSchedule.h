#pragma once

#include <functional>

namespace Vessa {

/// When a spawner lets the next thing out: first `delay` after it starts, then every `interval`, each release shifted
/// on its own by up to `intervalVariation` either way, so that the shifts don't add up. It is counted in physics time
/// and lets out at most one thing a step.
struct SpawnSchedule {
    /// A random shift in -variation..variation.
    using Jitter = std::function<float(float variation)>;

    float delay = 0.0f;
    float interval = 1.0f;
    float intervalVariation = 1.0f;

    bool isActive = false;
    float startTime = 0.0f;
    bool running = false;
    float lastIntervalTime = 0.0f;
    float nextDuration = 0.0f;

    /// From now on, with the delay counted from now.
    void Start(float now);
    void Stop() { isActive = false; }
    /// Whether to let one out in the physics step that ends at `now` and lasts `step`.
    bool Step(float now, float step, const Jitter& jitter);

private:
    [[nodiscard]] float Shift(const Jitter& jitter) const;
};

}  // namespace Vessa
