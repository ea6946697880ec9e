#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

/// A label that counts down to a moment: "2d 4h", "3h 5m", "1:05".
class TextTimer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The moment is in UTC.
    void StartTimer(Engine::DateTime end) { endTime = end; }
    void StartTimer(Engine::TimeSpan duration) { StartTimer(Engine::Clock::UtcNow() + duration); }
    void StartTimer(float durationInSeconds) { StartTimer(Engine::TimeSpan::FromSeconds(durationInSeconds)); }
    void StopTimer() { endTime.reset(); }
    [[nodiscard]] bool IsTimerRunning() const { return endTime.has_value(); }
    void SetAction(Engine::Action<> onTimerComplete) { OnTimerComplete = std::move(onTimerComplete); }

    std::string prefix;
    bool emptyStringOnFinish = false;

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::Text> timeLabel;
    std::optional<Engine::DateTime> endTime;
    Engine::Action<> OnTimerComplete;
};
