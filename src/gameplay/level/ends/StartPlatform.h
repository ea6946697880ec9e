#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Marks the start piece of an authored level.
class StartPlatform final : public Engine::Component {};

}  // namespace Vessa
