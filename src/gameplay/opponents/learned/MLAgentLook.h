#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Transform;
}
namespace Vessa::Shared {
class VessaTarget;
}

namespace Vessa::AI {

/// Turns a learned agent's object, a little at each physics step, to face the way its ball rolls, or its heading while
/// the ball stands. `lookDirection` keeps the last direction between steps.
void TurnToRollingDirection(Engine::Transform& transform, const Shared::VessaTarget& ball, Vector3& lookDirection);

}  // namespace Vessa::AI
