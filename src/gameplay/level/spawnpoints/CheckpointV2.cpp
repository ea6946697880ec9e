/*
 * Shows whether a checkpoint has been reached by swapping shared materials on its three arch
 * pieces and its pad. A level reset goes through the same method as activation, so look and
 * trigger go back together.
 */
#include "gameplay/level/spawnpoints/CheckpointV2.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Vessa {

constexpr int ledSlot = 0;
constexpr int archBodySlot = 1;
constexpr int padBodySlot = 2;

REGISTER_COMPONENT(CheckpointV2);

void CheckpointV2::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("checkpointNumber", checkpointNumber)("isSpawnpoint", isSpawnpoint)("spawnpoint", spawnpoint);
    fields("triggerCollider", triggerCollider)("bobyMiddle", bobyMiddle)("bobyEndLeft", bobyEndLeft);
    fields("bobyEndRight", bobyEndRight)("bobySpawnpoint", bobySpawnpoint);
    fields("materialLedActivated", materialLedActivated)("materialLedNotActivated", materialLedNotActivated);
    fields("materialBodyActivated", materialBodyActivated)("materialBodyNotActivated", materialBodyNotActivated);
}

void CheckpointV2::OnLevelEnablePhysics(bool state) {
    triggerCollider->SetEnabled(state);
}

void CheckpointV2::SetActivated(bool state) {
    isActivated = state;
    // Off once reached, so it can't fire again. OnLevelEnablePhysics writes the same flag, and the
    // later call decides.
    triggerCollider->SetEnabled(!state);
    for (const auto& piece : {bobyMiddle, bobyEndLeft, bobyEndRight, bobySpawnpoint}) {
        piece->SetSharedMaterial(state ? materialLedActivated : materialLedNotActivated, ledSlot);
        // The light is in slot 0 on all four pieces, but the body material is in slot 1 on the
        // arch and slot 2 on the pad.
        piece->SetSharedMaterial(state ? materialBodyActivated : materialBodyNotActivated,
                                 piece == bobySpawnpoint ? padBodySlot : archBodySlot);
    }
}

}  // namespace Vessa
