#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Looks at the scene along its transform's z.
// TODO(render): all of it
class Camera final : public Component {};

}  // namespace Engine
