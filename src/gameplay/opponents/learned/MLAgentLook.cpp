#include "gameplay/opponents/learned/MLAgentLook.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "foundation/ball/VessaTarget.h"

namespace Vessa::AI {

void TurnToRollingDirection(Engine::Transform& transform, const Shared::VessaTarget& ball, Vector3& lookDirection) {
    if (Math::SqrLength(ball.angularVelocity) > 0.0f) lookDirection = Math::cross(ball.angularVelocity, Math::up);
    if (ball.relativeVelocityMagnitude < 0.001f) lookDirection = ball.heading;
    lookDirection.y = 0.0f;
    lookDirection *= static_cast<float>(ball.headingDirection);
    if (Math::SqrLength(lookDirection) <= 0.0f) return;
    const float v = ball.relativeVelocityMagnitude;
    float weight = std::min(v * v, 0.25f);
    // Heading level, on flat ground, it turns at the full rate even when slow.
    if (std::abs(Math::Angle(Math::up, ball.heading) - 90.0f) <= 1.0f) weight = 0.25f;
    transform.SetRotation(
        Math::Lerp(transform.Rotation(), Math::LookRotation(Math::Normalized(lookDirection)), weight));
}

}  // namespace Vessa::AI
