/*
 * Adds a shaking warning and an explosion to the shared spawner object. The trigger callbacks note
 * whether the ball is near, and Update turns that into a growing shake of the `mine` child,
 * leaving the body's own motion alone. Init hands this object to the explosive trigger as the part
 * to blow up, and Explode ends its life through Die, which returns it to the pool.
 */
#include "gameplay/obstacles/spawners/SpawnerExplosiveMine.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/BallTriggers.h"
#include "gameplay/obstacles/hazards/ExplosiveTrigger.h"

namespace Vessa {
namespace {

// The farthest the shake moves the mine along each axis, at full strength and in its parent's
// space.
constexpr float shakeReach = 0.05f;

}  // namespace

REGISTER_COMPONENT(SpawnerExplosiveMine);

void SpawnerExplosiveMine::Describe(Engine::Fields& fields) {
    SpawnerObject::Describe(fields);
    fields("size", size)("proximityCollider", proximityCollider)("explosiveTrigger", explosiveTrigger)("mine", mine)(
        "colliders", colliders);
}

void SpawnerExplosiveMine::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(renderer, theme.objectSpawnerExplosiveMine);
}

void SpawnerExplosiveMine::Init(Pool& ownPool) {
    // The visible part is the `mine` child. Its renderer is taken before the base Init, which
    // would otherwise look for one on this object.
    if (mine) renderer = mine->Object().GetComponent<Engine::Renderer>();
    SpawnerObject::Init(ownPool);
    GetTransform().SetLocalScale(Vector3(size));
    SetBody(BallVolume(size), density);
    if (explosiveTrigger) explosiveTrigger->explosiveLevelPart = Engine::Ref<IExplosiveLevelPart>(*this, *this);
    initialized = true;
}

void SpawnerExplosiveMine::Spawn() {
    // A mine from the pool may still carry both flags from its last run; with `exploded` left set,
    // Update would never move it again.
    exploded = false;
    proximityTriggered = false;
    SpawnerObject::Spawn();
    GetTransform().SetLocalScale(Vector3(size));
    if (proximityCollider) proximityCollider->SetRadius(size);
    initialScale = Vector3(size);
}

void SpawnerExplosiveMine::Explode() {
    exploded = true;
    Die();
}

void SpawnerExplosiveMine::OnLevelEnablePhysics(bool state) {
    SwitchColliders(colliders, state);
}

void SpawnerExplosiveMine::Update() {
    if (!initialized || exploded || !mine) return;
    if (proximityTriggered) {
        // The strength closes on 1 by a share of what is left: a frame of 0.02 s takes 0.04 of it,
        // so it goes 0, 0.04, 0.0784. The clamp keeps a frame longer than half a second from
        // overshooting.
        shakeScale = Math::Lerp(shakeScale, 1.0f, Math::Clamp(2.0f * Engine::Time::DeltaTime(), 0.0f, 1.0f));
        const float reach = shakeReach * shakeScale;
        mine->SetLocalPosition(Vector3(Engine::Random::Range(-reach, reach), Engine::Random::Range(-reach, reach),
                                       Engine::Random::Range(-reach, reach)));
    } else {
        // Once the ball has left, the mine is centred again and its next shake builds up from
        // nothing.
        shakeScale = 0.0f;
        mine->SetLocalPosition(Math::zero);
    }
}

void SpawnerExplosiveMine::OnTriggerEnter(Engine::Collider& other) {
    if (IsBall(other)) proximityTriggered = true;
}

void SpawnerExplosiveMine::OnTriggerExit(Engine::Collider& other) {
    if (IsBall(other)) proximityTriggered = false;
}

}  // namespace Vessa
