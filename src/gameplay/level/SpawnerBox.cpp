/*
 * Gives a spawned crate its size, its mass properties and its themed look, and switches its
 * collider with the level's physics.
 */
#include "gameplay/level/SpawnerBox.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(SpawnerBox);

void SpawnerBox::Describe(Engine::Fields& fields) {
    SpawnerObject::Describe(fields);
    fields("size", size)("theCollider", theCollider);
}

void SpawnerBox::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(renderer, theme.objectSpawnerBox);
}

void SpawnerBox::Init(Pool& ownPool) {
    SpawnerObject::Init(ownPool);
    // The first argument is the volume: a size of 2 by 1 by 3 passes 6.
    SetBody(size.x * size.y * size.z, density);
    if (!theCollider) theCollider = GetComponent<Engine::Collider>();
}

void SpawnerBox::Spawn() {
    SpawnerObject::Spawn();
    // The template's crate is a unit cube.
    GetTransform().SetLocalScale(size);
    // Written after the base's Spawn, so the box's own size is what stays.
    initialScale = size;
}

void SpawnerBox::OnLevelEnablePhysics(bool state) {
    if (theCollider) theCollider->SetEnabled(state);
}

}  // namespace Vessa
