#pragma once

#include "engine/core/Event.h"

namespace Engine::Log {

/// Raised for every line, after it was written. A handler that logs hears its own line too.
inline Event<Level, std::string_view> OnMessage;

}  // namespace Engine::Log
