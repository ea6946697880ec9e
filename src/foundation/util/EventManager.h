#pragma once

#include <string>

#include "engine/core/Event.h"

/// Two events that any code may raise or hear.
namespace EventManager {

inline Engine::Event<const std::string&, const std::string&> OnTest;
inline Engine::Event<> OnWorldUpdated;

inline void FireTest(const std::string& testValue1, const std::string& testValue2) {
    OnTest(testValue1, testValue2);
}

inline void FireWorldUpdated() {
    OnWorldUpdated();
}

}  // namespace EventManager
