#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace Engine {

/// Whether the name server at a numeric address answers in time. An echo request needs rights that a game does not
/// have, so this opens a connection and sends nothing.
Task<bool> Ping(std::string address, float timeoutSeconds);

}  // namespace Engine
