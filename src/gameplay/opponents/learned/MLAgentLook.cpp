/*
 * Gives learned agents their shared turning, observing and key steering as free functions that
 * keep no state. What must last between steps, such as the look direction or the last position,
 * comes in by reference and belongs to the caller, so two agents must not share those variables.
 */
#include "gameplay/opponents/learned/MLAgentLook.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include "engine/scene/Transform.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"

namespace Vessa::AI {

void TurnToRollingDirection(Engine::Transform& transform, const Shared::VessaTarget& ball, Vector3& lookDirection) {
    // Spin crossed with up is the way a ball rolls on flat ground: spin (1, 0, 0) gives (0, 0, 1).
    // With no spin the last direction stays.
    if (Math::SqrLength(ball.angularVelocity) > 0.0f) lookDirection = Math::cross(ball.angularVelocity, Math::up);
    if (ball.relativeVelocityMagnitude < 0.001f) lookDirection = ball.heading;
    lookDirection.y = 0.0f;
    lookDirection *= static_cast<float>(ball.headingDirection);
    if (Math::SqrLength(lookDirection) <= 0.0f) return;
    const float v = ball.relativeVelocityMagnitude;
    // The share of the turn made in this step grows with the square of the speed: 0.3 gives 0.09,
    // and from 0.5 up it stays at 0.25.
    float weight = std::min(v * v, 0.25f);
    // Heading level, on flat ground, it turns at the full rate even when slow.
    if (std::abs(Math::Angle(Math::up, ball.heading) - 90.0f) <= 1.0f) weight = 0.25f;
    transform.SetRotation(
        Math::Lerp(transform.Rotation(), Math::LookRotation(Math::Normalized(lookDirection)), weight));
}

void AddRaceObservations(Engine::Agents::ObservationSensor& sensor, const Shared::VessaTarget* ball, bool blank,
                         const RaceSight& sight) {
    // The zeros must match the branch below in count: 1+1+3+3+1+1+4+1+3+1+3 = 22. The network
    // reads its inputs by place, so a change of order or size needs new weights.
    if (blank || !ball) {
        static constexpr std::array<float, 22> zeros{};
        sensor.AddList(zeros);
        return;
    }
    sensor.AddFloat(sight.closeToPlayerScore01);
    sensor.AddFloat(ball->velocityMagnitude / GameConfig::VELOCITY_LIMIT);
    sensor.AddVector3(ball->velocity);
    sensor.AddVector3(ball->angularVelocity);
    sensor.AddBool(ball->isJumping);
    sensor.AddFloat(sight.aheadOfPlayer01);
    const float rotationLength = glm::length(ball->rotation);
    // A rotation of zero length can't be normalised, so the identity stands in for it and keeps
    // NaN out of the network.
    sensor.AddRotation(rotationLength < FLT_MIN ? Math::identity : ball->rotation / rotationLength);
    sensor.AddBool(sight.nextGuideIsOnGround);
    const Vector3 toGuide = Math::Normalized(sight.directionToNextGuide);
    sensor.AddVector3(toGuide);
    sensor.AddFloat(Math::dot(Math::Normalized(ball->heading), toGuide));
    sensor.AddVector3(sight.nextGuideDirection);
}

void SteerAlongRollingDirection(const Vector3& position, Vector3& positionLastFrame, Vector3& forwardDirection,
                                float forward, float right, float scale, Engine::Agents::ActionBuffer& actions) {
    // A move of 0.1 or less since the last call is too short to give a direction, so the earlier
    // one stays.
    if (Math::SqrLength(position - positionLastFrame) > 0.01f) {
        forwardDirection = Math::Normalized(position - positionLastFrame);
    }
    positionLastFrame = position;
    if (Math::SqrLength(forwardDirection) <= 0.0f) forwardDirection = Math::forward;
    // Moving along +z with forward 1, right 1 and scale 1, world is (0.3, 0, 1) and the actions
    // are 1 and 0.3: z comes first.
    const Vector3 world = Math::LookRotation(forwardDirection) * Vector3(0.3f * right, 0.0f, forward);
    actions.continuous.resize(2);
    actions.continuous[0] = world.z * scale;
    actions.continuous[1] = world.x * scale;
}

}  // namespace Vessa::AI
