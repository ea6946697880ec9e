/*
 * Measures time as a kept sum plus the span that is running, if there is one. Start and stop
 * requests only store a callback and raise a flag; Update carries out stops, LateUpdate carries
 * out starts and then checks the alert. Every reading goes through Elapsed, which can itself end
 * the run at the limit.
 */
#include "foundation/time/GameTimer.h"

#include "foundation/math/Rounding.h"
#include "foundation/resources/ResourceHandler.h"

namespace TelvaneX {
namespace {

constexpr int millisecondDecimals = 3;
constexpr float millisecondsPerSecond = 1000.0f;

}  // namespace

REGISTER_COMPONENT(GameTimer);

Engine::Ref<GameTimer> GameTimer::Create(std::string name) {
    return ResourceHandler::CreateComponent<GameTimer>(std::move(name));
}

void GameTimer::StartTimer(Engine::Action<> onTimerStarted) {
    onStarted = std::move(onTimerStarted);
    doStartTimer = true;
}

void GameTimer::StopTimer(Engine::Action<> onTimerStopped) {
    onStopped = std::move(onTimerStopped);
    doStopTimer = true;
}

void GameTimer::RestartTimer(Engine::Action<> onTimerStarted) {
    ResetTimer();
    StartTimer(std::move(onTimerStarted));
}

void GameTimer::ResetTimer() {
    state = TimerState::reset;
    keptTime = 0.0f;
    ResetAlert();
}

void GameTimer::SetAlert(float time, Engine::Action<float> onTimerAlert) {
    alert = Alert{time, std::move(onTimerAlert)};
}

float GameTimer::GetTime(int decimals) {
    return Round_(Elapsed(), decimals);
}

// Rounded to the nearest millisecond in one step. Truncating the seconds rounded to three decimals would lose a
// millisecond wherever the float lies just below it (1.234 s is 1.2339999 s, which truncates to 1233 ms).
int GameTimer::GetTime() {
    return Math::RoundToInt(static_cast<double>(Elapsed()) * millisecondsPerSecond);
}

TimeUtils::TimeParts GameTimer::GetTimeParts() {
    return TimeUtils::SplitSeconds(Elapsed());
}

std::string GameTimer::ToString() {
    const TimeUtils::TimeParts parts = GetTimeParts();
    return fmt::format("{:02}:{:02}.{:02}", parts.minutes, parts.seconds, parts.hundreds);
}

void GameTimer::SetTime(float time) {
    keptTime = time;
    // Moves the start of the span to now, or a running timer would add the time already counted on
    // top of the new value.
    spanStart = CurrentTime();
}

void GameTimer::SetTime(int timeInMilliseconds) {
    SetTime(static_cast<float>(timeInMilliseconds) / millisecondsPerSecond);
}

double GameTimer::CurrentTime() const {
    // Readings are only comparable within one clock, so useUnscaledTime must not change while a
    // span is running.
    return useUnscaledTime ? Engine::Time::RealtimeSinceStartup() : Engine::Time::Now();
}

void GameTimer::Update() {
    if (!std::exchange(doStopTimer, false)) return;
    // Must come before the change of state, because Elapsed adds the current span only while the
    // timer is running. If this call finds the limit passed, the state is no longer running and
    // the pause below is skipped.
    keptTime = Elapsed();
    if (state == TimerState::running) state = TimerState::paused;
    onStopped();
}

void GameTimer::LateUpdate() {
    if (std::exchange(doStartTimer, false)) {
        // A timer that is already running keeps its span, and one at the limit stays there until
        // ResetTimer.
        if (state == TimerState::reset || state == TimerState::paused) {
            state = TimerState::running;
            spanStart = CurrentTime();
        }
        onStarted();
    }
    if (alert && GetTime(millisecondDecimals) >= alert->time) {
        // The alert is taken out before its callback runs, so the callback can set a new one
        // without losing it.
        const Alert due = *std::exchange(alert, std::nullopt);
        due.callback(due.time);
    }
}

// With 10 s kept, a span begun at 100 and a clock at 105.5, this gives 15.5. Past the limit it
// changes the state as well, so even a plain reading can end the run.
float GameTimer::Elapsed() {
    const float elapsed =
        keptTime + (state == TimerState::running ? static_cast<float>(CurrentTime() - spanStart) : 0.0f);
    if (elapsed <= gameTimeLimit) return elapsed;
    state = TimerState::hitlimit;
    keptTime = gameTimeLimit;
    return keptTime;
}

}  // namespace TelvaneX
