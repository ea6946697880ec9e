/*
 * Fits the shared spawner object to a ball whose scale and mass both come from `size`. Init sets
 * them up once for the pool, and Spawn puts the scale back at each release.
 */
#include "gameplay/obstacles/spawners/SpawnerBall.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(SpawnerBall);

void SpawnerBall::Describe(Engine::Fields& fields) {
    SpawnerObject::Describe(fields);
    fields("size", size)("theCollider", theCollider);
}

void SpawnerBall::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(renderer, theme.objectSpawnerBall);
}

void SpawnerBall::Init(Pool& ownPool) {
    SpawnerObject::Init(ownPool);
    GetTransform().SetLocalScale(Vector3(size));
    // The base Init has to come first, since SetBody does nothing without a rigidbody. A ball 1
    // across gets 0.524 * 8, a mass of about 4.19.
    SetBody(BallVolume(size), density);
    if (!theCollider) theCollider = GetComponent<Engine::Collider>();
}

void SpawnerBall::Spawn() {
    SpawnerObject::Spawn();
    // The base Spawn leaves the scale and initialScale at one, so both are set to the size again
    // after it.
    GetTransform().SetLocalScale(Vector3(size));
    initialScale = Vector3(size);
}

void SpawnerBall::OnLevelEnablePhysics(bool state) {
    if (theCollider) theCollider->SetEnabled(state);
}

}  // namespace Vessa
