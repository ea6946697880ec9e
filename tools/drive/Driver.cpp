/*
 * Turns waits, taps, drags and mouse moves into input fed to the engine, with a call of Step after
 * each piece of input. Frames run only in Step, so its pacing, the afterStep hook and its failure
 * checks apply to each frame of a longer command.
 */
#include "Driver.h"

#include <thread>

#include "engine/device/Application.h"
#include "engine/device/Http.h"
#include "engine/input/Input.h"

namespace Drive {
namespace {

using namespace Engine;

int FramesIn(float seconds) {
    return Math::RoundToInt(seconds * Time::stepsPerSecond);
}

}  // namespace

void Driver::Step(bool draw) {
    // While a real server is asked, frames keep to the wall's clock, as a player's do, so that time-outs mean the same.
    if (Http::TransfersUnderWay() > 0) {
        // Before the first frame lastStep is the clock's epoch, so there is nothing to wait for.
        std::this_thread::sleep_until(lastStep + std::chrono::duration<float>(Runtime::frameSeconds));
    }
    lastStep = std::chrono::steady_clock::now();
    runtime.Step(Runtime::frameSeconds, draw || drawEveryFrame);
    // Comes before the checks, so that a frame that fails is still accounted for.
    if (afterStep) afterStep();
    if (Log::ErrorCount() > 0) throw Failure("the game logged an error");
    if (Application::IsQuitting()) throw Failure("the game has quit");
}

void Driver::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frame.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) throw Failure(fmt::format("waited {} s for {}", seconds, what));
        Step();
    }
}

void Driver::Tap(const Vector2& position) {
    constexpr float tapSeconds = 0.05f;
    Drag(position, position, tapSeconds);
}

void Driver::Drag(const Vector2& from, const Vector2& to, float seconds) {
    Input::Feed::FingerDown(fingerId, from);
    Step();
    // At least one move, so that the finger reaches its goal even when the time rounds to no
    // frames.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed::FingerMove(fingerId, Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Input::Feed::FingerUp(fingerId);
    Step();
}

void Driver::MoveMouse(const Vector2& from, const Vector2& to, float seconds) {
    Input::Feed::MouseMove(from);
    Step();
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed::MouseMove(Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

}  // namespace Drive
