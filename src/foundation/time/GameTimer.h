#pragma once

#include "engine/scene/Component.h"
#include "foundation/time/TimeUtils.h"

namespace TelvaneX {

/// A stopwatch that starts and stops on frame boundaries, so that all the game's stopwatches agree:
/// a start takes effect at the end of the frame, a stop at the timer's next update.
class GameTimer final : public Engine::Component {
public:
    enum class TimerState { hitlimit = -1, reset = 0, running = 1, paused = 2 };

    /// Seconds. There it stops, until it is reset.
    static constexpr float gameTimeLimit = 3599.999f;

    /// Counts real time in place of the game's scaled time.
    bool useUnscaledTime = false;

    /// A new timer on an object of that name.
    static Engine::Ref<GameTimer> Create(std::string name);

    /// The callback runs when the request is carried out, even if that changes nothing.
    void StartTimer(Engine::Action<> onTimerStarted = {});
    void StopTimer(Engine::Action<> onTimerStopped = {});
    void RestartTimer(Engine::Action<> onTimerStarted = {});
    /// Back to zero, with no alert. Requests that are waiting stay.
    void ResetTimer();

    /// Calls back once, with `time`, when the timer has reached it.
    void SetAlert(float time, Engine::Action<float> onTimerAlert);
    void ResetAlert() { alert.reset(); }

    /// Seconds.
    float GetTime(int decimals);
    /// Milliseconds.
    int GetTime();
    TimeUtils::TimeParts GetTimeParts();
    /// "01:05.43"
    std::string ToString();

    void SetTime(float time);
    void SetTime(int timeInMilliseconds);

    [[nodiscard]] TimerState State() const { return state; }
    /// The reading of the clock that it counts.
    [[nodiscard]] double CurrentTime() const;

private:
    struct Alert {
        float time;
        Engine::Action<float> callback;
    };

    void Update() override;
    void LateUpdate() override;

    /// Also notices when the limit has been passed.
    float Elapsed();

    TimerState state = TimerState::reset;
    /// Counted before the span that is running, and the clock's reading at the start of that span.
    float keptTime = 0.0f;
    double spanStart = 0.0;

    bool doStartTimer = false;
    bool doStopTimer = false;
    Engine::Action<> onStarted;
    Engine::Action<> onStopped;
    std::optional<Alert> alert;
};

}  // namespace TelvaneX
