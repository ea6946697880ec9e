#pragma once

#include "engine/core/DateTime.h"

/// A clock of its own for trying out the economy: it stands where it was set, and moves only when told.
class TimeHack {
public:
    static Engine::DateTime SimulatedNow() { return simulatedNow; }
    static void Init(Engine::DateTime initialTime) { simulatedNow = initialTime; }
    /// By whole milliseconds, the rest dropped.
    static void AdvanceTime(double seconds);

    /// Whether a prototype wants the clock; nothing reads it yet.
    static inline bool active = false;

private:
    static inline Engine::DateTime simulatedNow{};
};
