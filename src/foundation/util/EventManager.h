#pragma once

#include <string>

#include "engine/core/Event.h"

/// Game-wide events that any code may raise or hear without knowing the other side.
struct EventManager {
    static inline Engine::Event<const std::string&, const std::string&> OnTest;
    /// The world's contents changed.
    static inline Engine::Event<> OnWorldUpdated;

    static void FireTest(const std::string& testValue1, const std::string& testValue2) {
        if (OnTest.HasHandlers()) OnTest(testValue1, testValue2);
    }
    static void FireWorldUpdated() {
        if (OnWorldUpdated.HasHandlers()) OnWorldUpdated();
    }
};
