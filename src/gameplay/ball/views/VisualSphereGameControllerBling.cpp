/*
 * Adds a ring that turns against the roll to the ball in play: SetView finds the ring's holder on
 * the new view, and UpdateVessa turns the ring after the base class has done its own step.
 */
#include "gameplay/ball/views/VisualSphereGameControllerBling.h"

#include "engine/scene/ComponentType.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/views/VisualSphereViewBling.h"

namespace Vessa {
namespace {

/// The ring turns at half the roll and the other way, whichever way the ball rolls.
constexpr float ringRollShare = -0.5f;

}  // namespace

REGISTER_COMPONENT(VisualSphereGameControllerBling);

void VisualSphereGameControllerBling::SetView(Engine::Ref<VisualSphereView> sphereView) {
    VisualSphereGameController::SetView(sphereView);
    viewBling = sphereView ? sphereView->Object().GetComponent<VisualSphereViewBling>() : nullptr;
}

void VisualSphereGameControllerBling::UpdateVessa() {
    VisualSphereGameController::UpdateVessa();
    if (!vessaTarget || !viewBling || !viewBling->spinPart) return;
    const Vector3& spin = vessaTarget->angularVelocity;
    // Degrees for this one physics step, with the y spin left out: x 3 and z 4 give a length of 5,
    // so the ring turns by -2.5.
    const float degrees = Math::length(Vector2(spin.x, spin.z)) * ringRollShare;
    Engine::Transform& ring = *viewBling->spinPart;
    ring.SetLocalRotation(ring.LocalRotation() * Math::AngleAxis(degrees, Math::right));
}

}  // namespace Vessa
