/*
 * Runs a released object through its life, from the portal to the pool. Spawn places it with a
 * kinematic body and starts a tween, which feeds SetTransitionValue until OnSpawnFinish hands the
 * object over to physics. From then on LateUpdate only watches how far it has dropped, shrinks it
 * and at last calls Die. Init has to run before the first Spawn, as it finds the body and renderer
 * and keeps the pool. A derived class calls the base Spawn first and then sets its own scale and
 * initialScale.
 */
#include "gameplay/obstacles/spawners/SpawnerObject.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float damping = 0.25f;
constexpr float maxSpin = 20.0f;      // rad/s
constexpr float shrinkFrom = 0.666f;  // of the fall distance
constexpr float shrinkOver = 0.333f;

}  // namespace

void SpawnerObject::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("fallDistance", fallDistance)("spawnDuration", spawnDuration)("spawningSpeed", spawningSpeed)(
        "spawnRotation", spawnRotation)("spawnPosition", spawnPosition)("finalPosition", finalPosition);
    fields("soundEmitter", soundEmitter)("rigidbody", rigidbody)("renderer", renderer);
}

void SpawnerObject::Init(Pool& ownPool) {
    pool = &ownPool;
    if (!renderer) renderer = GetComponent<Engine::Renderer>();
    if (!rigidbody) rigidbody = GetComponent<Engine::Rigidbody>();
    if (rigidbody) {
        rigidbody->linearDamping = damping;
        rigidbody->angularDamping = damping;
        rigidbody->SetKinematic(true);
    }
    if (soundEmitter) soundEmitter->Init(true, false);
}

float SpawnerObject::BallVolume(float diameter) {
    const float radius = diameter * 0.5f;
    // A diameter of 1 gives a radius of 0.5 and a volume of about 0.524.
    return 4.0f / 3.0f * Math::pi * radius * radius * radius;
}

void SpawnerObject::SetBody(float volume, float density) {
    if (!rigidbody) return;
    rigidbody->SetMass(volume * density);
    rigidbody->maxAngularVelocity = maxSpin;
}

void SpawnerObject::Spawn() {
    isAlive = true;
    GetTransform().SetLocalScale(Math::one);
    GetTransform().SetLocalRotation(spawnRotation);
    GetTransform().SetPosition(spawnPosition);
    if (rigidbody) {
        rigidbody->SetPosition(spawnPosition);
        // A body from the pool may still be dynamic after its last fall. Its old speed and spin
        // are cleared here, before it is made kinematic below, so that they don't carry over into
        // the new release.
        if (!rigidbody->IsKinematic()) {
            rigidbody->SetVelocity(Math::zero);
            rigidbody->SetAngularVelocity(Math::zero);
        }
    }
    Object().SetActive(true);
    SetClipActive(true);
    if (rigidbody) rigidbody->SetKinematic(true);
    // The shrinking starts from this scale, which is one at this point; a derived Spawn replaces
    // it with its own.
    initialScale = GetTransform().LocalScale();
    slide.Start(*this)
        .Progress(spawnDuration, Engine::Ease::InSine, [this](float value) { SetTransitionValue(value); })
        .OnComplete([this] { OnSpawnFinish(); });
}

void SpawnerObject::SetTransitionValue(float value) {
    const Vector3 at = Math::Lerp(spawnPosition, finalPosition, Math::Clamp(value, 0.0f, 1.0f));
    // The body and the transform are moved together, so that what is drawn and what collides stay
    // at the same place during the slide.
    if (rigidbody) rigidbody->MovePosition(at);
    GetTransform().SetPosition(at);
}

void SpawnerObject::OnSpawnFinish() {
    // An object that died during its slide must not be woken as a free body.
    if (!isAlive) return;
    SetTransitionValue(1.0f);
    if (rigidbody) {
        // The body has to be dynamic before it is given its speed.
        rigidbody->SetKinematic(false);
        // Along the portal's axis at the spawner's speed, however short the slide was.
        const Vector3 out = finalPosition - spawnPosition;
        // When both positions coincide there is no direction to normalize, so the parent's forward
        // stands in.
        const Vector3 axis = glm::length(out) > 0.0f ? Math::Normalized(out) : GetTransform().Parent()->Forward();
        rigidbody->SetVelocity(axis * spawningSpeed);
    }
    SetClipActive(false);
}

void SpawnerObject::SetClipActive(bool state) {
    clipActive = state;
    Clip(renderer.Get(), state, clipPlane);
}

void SpawnerObject::Clip(Engine::Renderer* renderer, bool state, const Vector4& plane) {
    if (!renderer) return;
    renderer->castShadows = !state;
    Engine::MaterialProperties& overrides = renderer->Overrides();
    overrides.SetVector("_ClipPlane", state ? plane : Vector4(0.0f));
    overrides.SetInt("_Clip", state ? 1 : 0);
}

Vector4 SpawnerObject::PlaneOf(const Engine::Transform& portal) {
    const Vector3 normal = portal.Forward();
    // The fourth number makes the plane's value zero at the portal. A portal at (0, 0, 5) that
    // faces +z gives (0, 0, 1, -5): a point at z = 7 yields 2, in front, and one at z = 3 yields
    // -2, behind.
    return {normal, -glm::dot(normal, portal.Position())};
}

float SpawnerObject::ScaleAtDrop(float drop) const {
    if (drop <= shrinkFrom * fallDistance) return 1.0f;
    // With a fallDistance of 200 the shrinking starts at a drop of 133.2; at 150 the scale is 50 /
    // 66.6, about 0.75, and at 200 it is 0.
    return std::max((fallDistance - drop) / (shrinkOver * fallDistance), 0.0f);
}

void SpawnerObject::LateUpdate() {
    if (!isAlive) return;
    // Only the height lost since the release counts, so an object that comes to rest on the course
    // stays alive.
    const float drop = spawnPosition.y - GetTransform().Position().y;
    if (drop > fallDistance) {
        Die();
        return;
    }
    // It is worked out from initialScale each time, as scaling the current scale would compound
    // from frame to frame.
    if (drop > shrinkFrom * fallDistance) GetTransform().SetLocalScale(initialScale * ScaleAtDrop(drop));
}

void SpawnerObject::Die() {
    isAlive = false;
    // The slide is stopped before the release, or it would go on moving an object that is back in
    // the pool.
    slide.Kill();
    Object().SetActive(false);
    if (pool) pool->ReleaseObject(Engine::Ref<SpawnerObject>(this));
}

void SpawnerObject::OnLevelReset() {
    // An object that is already in the pool must not be released a second time.
    if (isAlive) Die();
}

void SpawnerObject::OnLevelPause(bool /*state*/) {
    // A pause freezes the course's loose objects but not what a spawner has let go: it falls on behind the pause
    // screen, and its slide out of the portal goes on, as the spawner's beat does.
}

}  // namespace Vessa
