#include "PilotTiming.h"

#include "engine/scene/Scene.h"
#include "gameplay/level/Hammer.h"

namespace Drive {
namespace {

// Where the ball waits for a hammer, in metres before the hinge along its heading, and how far to the side.
constexpr float waitFrom = 1.6f;
constexpr float waitTo = 7.0f;
constexpr float sideReach = 3.0f;

/// The hammer's head has just swept past the middle and is on its way out: the time to go.
bool GivesWay(const Vessa::Hammer& hammer) {
    return hammer.IsTurningAway() &&
           std::abs(hammer.AngleAt(hammer.schedule.currentT, hammer.schedule.currentDirection)) <
               0.5f * std::abs(hammer.rotationAngle);
}

}  // namespace

bool ShouldHoldBack(const Vector3& ball, const Vector3& heading) {
    for (const auto& hammer : Engine::Scene::FindComponents<Vessa::Hammer>()) {
        const Vector3 toHinge = Math::ProjectOnPlane(hammer->GetTransform().Position() - ball, Math::up);
        const float ahead = glm::dot(toHinge, heading);
        const float aside = glm::length(toHinge - heading * ahead);
        if (ahead > waitFrom && ahead < waitTo && aside < sideReach && !GivesWay(*hammer)) return true;
    }
    return false;
}

}  // namespace Drive
