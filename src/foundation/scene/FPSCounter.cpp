/*
 * Averages the frame rate over an interval of unscaled time and publishes it when the interval
 * ends; until then the previous result stands.
 */
#include "foundation/scene/FPSCounter.h"

#include "engine/device/Application.h"
#include "foundation/resources/ResourceHandler.h"

REGISTER_COMPONENT(FPSCounter);

FPSCounter& FPSCounter::Instance() {
    static Engine::Ref<FPSCounter> instance;
    // The reference is checked on each call, so a destroyed counter is replaced.
    if (!instance) instance = ResourceHandler::CreateComponent<FPSCounter>("FPSCounter");
    return *instance;
}

void FPSCounter::SetActive(bool state) {
    isActive = state;
    ResetFPS();
}

void FPSCounter::Update() {
    if (!isActive) return;
    const double deltaTime = Engine::Time::UnscaledDeltaTime();
    interval.timeLeft -= deltaTime;
    // This sums rates, not times: frames of 0.1 s and 0.02 s average (10 + 50) / 2 = 30. The cap
    // also keeps a zero delta from adding infinity.
    interval.rateSum += std::min<double>(1.0 / deltaTime, Engine::Application::Current().targetFrameRate);
    ++interval.frames;
    if (interval.timeLeft > 0.0) return;
    fps = interval.rateSum / interval.frames;
    interval = {};
}

void FPSCounter::OnApplicationPause(bool paused) {
    if (!paused) ResetFPS();
}

void FPSCounter::ResetFPS() {
    interval = {};
    fps = 0.0;
}
