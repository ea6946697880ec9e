/*
 * Logs whatever enters the goal's trigger, but raises the shared OnGoal only for a collider tagged
 * PVPBALL. Listeners get the position of the goal's own transform, not the point at which the ball
 * came in.
 */
#include "gameplay/opponents/GoalCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/game/Tags.h"

namespace Vessa {
namespace {

std::string Text(const Vector3& point) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z);
}

}  // namespace

REGISTER_COMPONENT(GoalCollider);

void GoalCollider::Start() {
    Engine::Log::Info("Start GoalCollider {}", Text(GetTransform().Position()));
}

void GoalCollider::OnTriggerEnter(Engine::Collider& other) {
    const Vector3 position = GetTransform().Position();
    Engine::Log::Info("Goal at {} entered by \"{}\"", Text(position), other.Object().Tag());
    if (other.CompareTag(Tags::PVPBALL)) OnGoal(position);
}

}  // namespace Vessa
