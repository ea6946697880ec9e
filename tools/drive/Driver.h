#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/runtime/Runtime.h"

namespace Drive {

/// A command that could not do what it was asked.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The running game as a player has it: time passes, and a finger touches the screen. Positions are pixels.
class Driver {
public:
    static constexpr int fingerId = 0;
    /// How many seconds a command waits unless the script says otherwise.
    static constexpr float usualPatience = 30.0f;

    Driver(Engine::Runtime& runtime, bool drawEveryFrame) : runtime(runtime), drawEveryFrame(drawEveryFrame) {}

    /// Runs one frame, and fails when the game logs an error or quits.
    void Step(bool draw = false);
    void Wait(float seconds);
    /// Fails, saying what it waited for, when the time runs out.
    void WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what);

    void Tap(const Vector2& position);
    void Drag(const Vector2& from, const Vector2& to, float seconds);
    /// Moves the mouse with no button held.
    void MoveMouse(const Vector2& from, const Vector2& to, float seconds);

    /// Runs after every frame, for whoever keeps account of them.
    std::function<void()> afterStep;

private:
    Engine::Runtime& runtime;
    bool drawEveryFrame;
    std::chrono::steady_clock::time_point lastStep;
};

}  // namespace Drive
