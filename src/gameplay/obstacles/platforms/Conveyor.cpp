/*
 * Runs a belt without letting it travel. The start of the level records where the body stands, and
 * each physics step sets it back by one step's travel and moves it forward to that place again.
 * The belt's texture scrolls by the same travel, so the look keeps pace with the push. A reset
 * stops both but leaves the scroll where it was.
 */
#include "gameplay/obstacles/platforms/Conveyor.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {
namespace {

constexpr std::string_view beltTexture = "_MainTex";
constexpr float texturePerMetre = 0.25f;  // the belt's pattern repeats every 4 m

}  // namespace

REGISTER_COMPONENT(Conveyor);

void Conveyor::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("speed", speed)("rigidBody", rigidBody)("mainBody", mainBody)("frontStep", frontStep)("backStep", backStep);
    fields("visualBelt", visualBelt)("visualStepFront", visualStepFront)("visualStepBack", visualStepBack);
    fields("visualLidFrontLeft", visualLidFrontLeft)("visualLidFrontRight", visualLidFrontRight)(
        "visualLidBackLeft", visualLidBackLeft)("visualLidBackRight", visualLidBackRight);
    fields("rendererBelt", rendererBelt)("rendererStepFront", rendererStepFront)("rendererStepBack", rendererStepBack);
    fields("rendererLidFrontLeft", rendererLidFrontLeft)("rendererLidFrontRight", rendererLidFrontRight)(
        "rendererLidBackLeft", rendererLidBackLeft)("rendererLidBackRight", rendererLidBackRight);
    fields("colliders", colliders);
}

void Conveyor::OnLevelThemeChanged(const LevelTheme& theme) {
    const auto& set = theme.conveyor;
    if (!set) return;
    if (rendererBelt) rendererBelt->SetSharedMaterials({set->belt});
    for (const auto& step : {rendererStepFront, rendererStepBack}) {
        if (step) step->SetSharedMaterials({set->step});
    }
    for (const auto& lid : {rendererLidFrontLeft, rendererLidFrontRight, rendererLidBackLeft, rendererLidBackRight}) {
        if (lid) lid->SetSharedMaterials({set->lid});
    }
    // The theme has just replaced the belt's material, so the one held for scrolling must be taken
    // again. Outside play the belt keeps the theme's shared material.
    if (Engine::Scene::IsPlaying()) TakeBeltMaterial();
}

void Conveyor::Init() {
    // Reached from level init, reset and start, in whatever order they come; only the first call
    // takes the material.
    if (initialized) return;
    initialized = true;
    TakeBeltMaterial();
}

void Conveyor::TakeBeltMaterial() {
    if (!rendererBelt) return;
    beltMaterial = rendererBelt->OwnMaterial();
    // Scrolling goes on from the offset that the material already has instead of jumping to zero.
    beltMaterialOffset = beltMaterial ? beltMaterial->GetTextureOffset(beltTexture) : Vector2{};
}

void Conveyor::OnLevelEnablePhysics(bool state) {
    SwitchColliders(colliders, state);
}

void Conveyor::OnLevelReset() {
    Init();
    isActive = false;
}

void Conveyor::OnLevelStart() {
    Init();
    isActive = true;
    // Every later step returns the body to this point, so a conveyor that is moved while it runs
    // is pulled back to where it started.
    if (rigidBody) initialPosition = rigidBody->Position();
}

void Conveyor::FixedUpdate() {
    const float step = Engine::Time::FixedDeltaTime();
    if (step < MovingSchedule::shortestStep || !isActive || !rigidBody) return;
    // At 10 m/s a step of 0.02 s gives 0.2 m, which scrolls the texture by 0.05 of its pattern. A
    // negative speed reverses both.
    const float moveOffset = speed * step;
    // The order matters: the body is first set behind its place and then moved up to it, so the
    // move covers exactly one step's travel and ends at initialPosition. Swapped, the body would
    // no longer be carried forward from behind its place.
    rigidBody->SetPosition(initialPosition - GetTransform().Forward() * moveOffset);
    rigidBody->MovePosition(initialPosition);
    if (beltMaterial) {
        beltMaterialOffset.y -= texturePerMetre * moveOffset;
        beltMaterial->SetTextureOffset(beltTexture, beltMaterialOffset);
    }
}

}  // namespace Vessa
