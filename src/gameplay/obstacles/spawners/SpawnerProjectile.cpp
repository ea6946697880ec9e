/*
 * Flies a pooled shot from one portal to the other along a fixed line. Init works out the
 * direction and the squared distances once, so both positions and the size have to be set before
 * it; Shot then starts each flight. FixedUpdate holds the speed and the line in physics time,
 * while Update compares the distance flown with those limits to switch the clipping and to end the
 * flight. Squares are compared throughout, which saves taking roots.
 */
#include "gameplay/obstacles/spawners/SpawnerProjectile.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/spawners/SpawnerObject.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float offTheLine = 0.01f;  // m from the spawner's axis before it is put back on it
constexpr float slowestSpin = 3.0f;  // rad/s about the way it flies
constexpr float fastestSpin = 6.0f;

}  // namespace

REGISTER_COMPONENT(SpawnerProjectile);

void SpawnerProjectile::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("rigidbody", rigidbody)("renderer", renderer)("collider", collider)("soundEmitter", soundEmitter);
    fields("size", size)("spawnPosition", spawnPosition)("finalPosition", finalPosition)(
        "clipPlaneStart", clipPlaneStart)("clipPlaneEnd", clipPlaneEnd);
}

void SpawnerProjectile::OnLevelThemeChanged(const LevelTheme& theme) {
    if (const auto& set = theme.projectileSpawnerProjectile; set && renderer) {
        renderer->SetSharedMaterials({set->main, set->led});
    }
}

void SpawnerProjectile::Init(Pool& ownPool) {
    pool = &ownPool;
    const Vector3 flight = finalPosition - spawnPosition;
    totalDistanceSqr = glm::dot(flight, flight);
    // With both positions the same there is nothing to normalize, so it takes its own forward.
    direction = totalDistanceSqr > 0.0f ? Math::Normalized(flight) : GetTransform().Forward();
    clipDistanceStartSqr = size * size;
    // The clipping at the end starts one size short of it. From z = 0 to z = 10 with a size of 1,
    // the squared limits are 1 for leaving the start, 81 for entering the end and 100 for the
    // whole flight.
    const Vector3 intoTheEnd = finalPosition - direction * size - spawnPosition;
    clipDistanceEndSqr = glm::dot(intoTheEnd, intoTheEnd);
    auto& transform = GetTransform();
    transform.SetLocalScale(Vector3(size));
    transform.SetLocalRotation(Math::identity);
    transform.SetPosition(spawnPosition);
    SetClipActive(true, clipPlaneStart);
    if (soundEmitter) soundEmitter->Init(true, false);
}

void SpawnerProjectile::Shot(float newSpeed) {
    speed = newSpeed;
    auto& transform = GetTransform();
    transform.SetLocalScale(Vector3(size));
    transform.SetLocalRotation(Math::identity);
    transform.SetPosition(spawnPosition);
    if (rigidbody) {
        rigidbody->SetPosition(spawnPosition);
        // The spin is about the transform's forward, so the rotation has to be reset before this
        // is read.
        rigidbody->SetAngularVelocity(transform.Forward() * Engine::Random::Range(slowestSpin, fastestSpin));
    }
    isAlive = true;
    Object().SetActive(true);
    // A reused shot may have ended its last flight clipped by the end plane, so the start plane is
    // put back.
    SetClipActive(true, clipPlaneStart);
}

void SpawnerProjectile::SetClipActive(bool state, const Vector4& plane) {
    clipActive = state;
    SpawnerObject::Clip(renderer.Get(), state, plane);
}

void SpawnerProjectile::Die() {
    isAlive = false;
    Object().SetActive(false);
    if (pool) pool->ReleaseObject(Engine::Ref<SpawnerProjectile>(this));
}

void SpawnerProjectile::FixedUpdate() {
    if (!isAlive || !rigidbody || rigidbody->IsKinematic()) return;
    // Set anew at each step, so that damping or a knock can't slow or turn the shot for long.
    rigidbody->SetVelocity(direction * speed);
    // Whatever it hits, it is put back on the spawner's axis.
    const Engine::Transform* spawner = GetTransform().Parent();
    if (!spawner) return;
    // In the spawner's own space the axis is x = y = 0. A shot knocked to (0.2, 0, 4) goes back to
    // (0, 0, 4) and keeps its progress; an offset of up to 0.01 is left alone.
    const Vector3 local = spawner->InverseTransformPoint(rigidbody->Position());
    if (std::abs(local.x) > offTheLine || std::abs(local.y) > offTheLine) {
        rigidbody->MovePosition(spawner->TransformPoint({0.0f, 0.0f, local.z}));
    }
}

void SpawnerProjectile::Update() {
    if (!isAlive) return;
    const Vector3 flown = GetTransform().Position() - spawnPosition;
    currentDistanceSqr = glm::dot(flown, flown);
    // The plane is changed only while clipping is off: the shot starts clipped by the start plane,
    // is drawn whole between the two limits, and is clipped by the end plane past the second.
    if (!clipActive) {
        if (currentDistanceSqr < clipDistanceStartSqr) SetClipActive(true, clipPlaneStart);
        if (currentDistanceSqr > clipDistanceEndSqr) SetClipActive(true, clipPlaneEnd);
    } else if (currentDistanceSqr > clipDistanceStartSqr && currentDistanceSqr < clipDistanceEndSqr) {
        SetClipActive(false, Vector4(0.0f));
    }
    if (currentDistanceSqr > totalDistanceSqr) Die();
}

void SpawnerProjectile::OnLevelReset() {
    // A shot that is already in the pool is not released again.
    if (isAlive) Die();
}

}  // namespace Vessa
