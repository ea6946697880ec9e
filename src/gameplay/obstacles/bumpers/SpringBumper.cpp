/*
 * Drives a panel out of its housing and back. UpdateObject turns the schedule's eased time into
 * `currentExtent`, a share of the stroke; UpdateExtent turns that share into metres through
 * Extension, moves the panel, and fits the piston and the coils to the new length.
 */
#include "gameplay/obstacles/bumpers/SpringBumper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {
namespace {

constexpr float housingDepth = 0.5f;  // m from the back of the housing to where the piston leaves it

}  // namespace

REGISTER_COMPONENT(SpringBumper);

void SpringBumper::Describe(Engine::Fields& fields) {
    MovingObject::Describe(fields);
    fields("rigidbody", rigidbody)("bumperBase", bumperBase)("piston", piston)("coils", coils)("bumperContainer",
                                                                                               bumperContainer);
    fields("extentMin", extentMin)("extentMax", extentMax)("currentExtent", currentExtent)("pistonFactor",
                                                                                           pistonFactor);
    fields("rendererBumperBase", rendererBumperBase)("rendererBumper", rendererBumper)("rendererPiston",
                                                                                       rendererPiston);
    fields("renderersCoils", renderersCoils)("originalBumperMesh", originalBumperMesh)("colliders", colliders);
}

void SpringBumper::OnLevelThemeChanged(const LevelTheme& theme) {
    const auto& set = theme.springBumper;
    if (!set) return;
    if (rendererBumperBase) {
        rendererBumperBase->SetSharedMaterials({set->baseTop, set->baseSide, set->baseInside, set->baseNut});
    }
    if (rendererBumper) rendererBumper->SetSharedMaterials({set->bumperFront, set->bumperBack});
    if (rendererPiston) rendererPiston->SetSharedMaterials({set->piston});
    for (const auto& coil : renderersCoils) {
        if (coil) coil->SetSharedMaterials({set->coil});
    }
}

float SpringBumper::Extension() const {
    // With the default ends of 1 and 3, a share of 0.25 gives 1.5 m; shares outside 0 to 1 are
    // held at the ends.
    return extentMin + (extentMax - extentMin) * Math::Clamp(currentExtent, 0.0f, 1.0f);
}

void SpringBumper::UpdateExtent(bool moveRigidbody) {
    const float e = Extension();
    // Without a body the container is moved instead, even if the caller asked for the body.
    if (moveRigidbody && rigidbody) {
        // The body is moved in world space, so the point is first taken out of the bumper's own
        // frame; the container below takes a local place.
        rigidbody->MovePosition(GetTransform().TransformPoint({0.0f, 0.0f, e}));
    } else if (bumperContainer) {
        bumperContainer->SetLocalPosition(Math::forward * e);
    }
    // The extent counts from the back of the housing, the piston from where it leaves it. The
    // extent has to stay above `housingDepth` for the piston to have a positive length.
    const float reach = e - housingDepth;
    if (piston) piston->SetLocalScale({1.0f, 1.0f, reach * pistonFactor});
    // The coils share the piston's reach, each in the middle of its share.
    const float step = coils.empty() ? 0.0f : reach / static_cast<float>(coils.size());
    // At an extent of 3.5 with three coils, the reach is 3 and the step 1, so they sit at 0.5, 1.5
    // and 2.5. A null entry still takes up its share.
    for (size_t i = 0; i < coils.size(); ++i) {
        if (!coils[i]) continue;
        const Vector3 at = coils[i]->LocalPosition();
        coils[i]->SetLocalPosition({at.x, at.y, step * 0.5f + step * static_cast<float>(i)});
    }
}

void SpringBumper::OnLevelEnablePhysics(bool state) {
    SwitchColliders(colliders, state);
}

void SpringBumper::UpdateObject(float currentT, int currentDirection) {
    const float v = schedule.Eased(currentT, currentDirection);
    // The share counts down on the way back: an eased value of 0.3 means 0.3 going out and 0.7
    // coming back.
    currentExtent = currentDirection >= 1 ? v : 1.0f - v;
    UpdateExtent(true);
}

}  // namespace Vessa
