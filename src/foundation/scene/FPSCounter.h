#pragma once

#include "engine/scene/Component.h"

/// Measures the mean frame rate over intervals of three seconds.
class FPSCounter final : public Engine::Component {
public:
    /// Created on first use.
    static FPSCounter& Instance();

    /// Switches measuring on or off, and forgets what was measured.
    void SetActive(bool state);

    [[nodiscard]] bool HasFps() const { return fps > 0.1; }
    /// The result of the last whole interval.
    [[nodiscard]] int GetFps() const { return Math::RoundToInt(fps); }

private:
    static constexpr double updateInterval = 3.0;  // s

    struct Interval {
        double rateSum = 0.0;
        int frames = 0;
        double timeLeft = updateInterval;
    };

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void ResetFPS();

    Interval interval;
    double fps = 0.0;
    bool isActive = false;
};
