/*
 * Runs a ball from one physics step to the next: refresh the contact and air states, read the
 * body's motion into the properties, turn pending steering into forces, then publish the result to
 * the target. Update copies the pose to the target once a frame and applies the fall rule to it.
 * Collision callbacks keep the contacts, and from them the ground normal, current between steps.
 * While the ball is inactive both updates and the triggers do nothing, yet contacts are still
 * tracked.
 */
#include "gameplay/opponents/PhysicalOpponent.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/opponents/AIInputProcessor.h"
#include "gameplay/terrain/TemporaryTerrain.h"

namespace Vessa {
namespace {

using StatesAir = Shared::VessaTarget::StatesAir;

constexpr float radius = 0.5f;         // m
constexpr float movingSpeed = 0.001f;  // m/s
// Compared with a squared length, so it drops steering shorter than 0.00001.
constexpr float nothing = 1e-10f;
/// The push through the finish, in N for each m/s.
constexpr float finishPush = 500.0f;

}  // namespace

REGISTER_COMPONENT(PhysicalOpponent);

PhysicalOpponent& PhysicalOpponent::Create(std::string_view name) {
    Engine::SceneObject& object = Engine::SceneObject::Create(fmt::format("[PhysicalOpponent] {}", name));
    object.AddComponent<Shared::VessaTarget>();
    object.AddComponent<Engine::SphereCollider>([](Engine::SphereCollider& collider) {
        collider.SetRadius(radius);
        collider.SetSharedMaterial(Engine::Assets::Load<Engine::PhysicsMaterial>("PhysicsMaterials/Ball"));
    });
    object.AddComponent<Engine::Rigidbody>([](Engine::Rigidbody& body) {
        body.useGravity = true;
        body.SetKinematic(false);
        body.SetMass(GameConfig::BALL_MASS);
    });
    // Added last, because Awake looks up the target, body and collider made above and uses the
    // body at once.
    return object.AddComponent<PhysicalOpponent>();
}

void PhysicalOpponent::Awake() {
    CachedComponent::Awake();
    Object().SetLayer(Layers::VessaSphere);
    vessaTarget = GetComponent<Shared::VessaTarget>();
    properties.rigidBody = GetComponent<Engine::Rigidbody>();
    properties.theCollider = GetComponent<Engine::SphereCollider>();
    isActive = false;
    properties.sphereNotTouched = true;
    // A platform's own speed neither fades nor strengthens the push of a ball that rides it.
    properties.attenuateByRelativeSpeed = true;
    PrepareSphereBody(*properties.rigidBody);
    UpdateProperties();
    UpdateGroundNormal();
    // A collider that vanishes must not go on shaping the ground normal, so its contact is dropped
    // and the normal worked out anew.
    TemporaryTerrain::OnTemporaryTerrainDisappeared.Add(*this, [this](Engine::Ref<Engine::Collider> collider) {
        if (!collider) return;
        contacts.Forget(*collider);
        UpdateGroundNormal();
    });
    linkedOnTemporaryTerrainDisappeared = true;
}

void PhysicalOpponent::OnDestroy() {
    // The handler holds this object, so it must not outlive it.
    if (linkedOnTemporaryTerrainDisappeared) TemporaryTerrain::OnTemporaryTerrainDisappeared.RemoveAll(*this);
    linkedOnTemporaryTerrainDisappeared = false;
}

void PhysicalOpponent::SetActive(bool active) {
    isActive = active;
    properties.rigidBody->SetKinematic(!active);
    properties.theCollider->SetEnabled(active);
    // FixedUpdate publishes nothing while inactive, so the target gets the stopped state here.
    if (!active) {
        UpdateProperties();
        PublishToTarget();
    }
}

void PhysicalOpponent::SetInteractable(bool state) {
    isInteractable = state;
    // Dropped when enabling too, so that steering gathered while it was off does not act on the
    // first step.
    if (inputProcessor) inputProcessor->ConsumeVessaInput();
}

void PhysicalOpponent::Reset() {
    if (inputProcessor) {
        inputProcessor->ConsumeVessaInput();
        inputProcessor->Reset();
    }
    UpdateProperties();
    RestartSphere(GetTransform(), contacts, *vessaTarget, properties);
    PublishToTarget();
}

void PhysicalOpponent::SetToPositionAndOrientation(const OrientedPoint& point) {
    PlaceSphere(GetTransform(), properties, point);
}

void PhysicalOpponent::Respawn() {
    Reset();
    // The spawn point must have been set on the target beforehand.
    SetToPositionAndOrientation(vessaTarget->spawnPoint);
}

void PhysicalOpponent::Update() {
    if (!isActive) return;
    vessaTarget->position = GetTransform().Position();
    vessaTarget->rotation = GetTransform().Rotation();
    FallRule();
}

// Leaving the ground fixes both the start height and the allowance until the next landing or
// death. At 10 m/s across the ground the allowance is 5 + 8 * 10 / 20 = 9 m, so a ball that took
// off at 12 m dies below 3 m. From 20 m/s on it stays at 13 m. Vertical speed does not count.
void PhysicalOpponent::FallRule() {
    if (vessaTarget->stateAir == StatesAir::GROUND) {
        startFallYSet = false;
    } else if (!startFallYSet) {
        startFallYSet = true;
        startFallY = vessaTarget->position.y;
        const float across = Math::length(Vector2(vessaTarget->velocity.x, vessaTarget->velocity.z));
        fallDistanceAdjust =
            maxAllowedFallDistanceAdjust * Math::Clamp01(across / speedForMaxAllowedFallDistanceAdjust);
    } else if (startFallY - GetTransform().Position().y > allowedFallDistance + fallDistanceAdjust) {
        // Cleared before the event: a ball still in the air starts a new measurement next frame
        // instead of dying again every frame.
        startFallYSet = false;
        OnSphereDeath(*this);
    }
}

void PhysicalOpponent::FixedUpdate() {
    if (!isActive) return;
    Engine::Rigidbody& body = *properties.rigidBody;
    ApplySphereBodySettings(body);
    UpdateSphereStates(properties, contacts, airborne, GetTransform().Position(), vessaTarget->stateAir);
    UpdateProperties();
    if (isInteractable && inputProcessor) {
        const Vector3 input = inputProcessor->ConsumeVessaInput();
        if (Math::SqrLength(input) >= nothing) {
            PhysicalSphere::ApplyGroundForce(properties, input);
            PhysicalSphere::ApplyAirForce(properties, input);
            // std::exchange clears the flag and yields its old value, so later steering raises no
            // event until the flag is set again.
            if (std::exchange(properties.sphereNotTouched, false)) OnSphereFirstTouch();
        }
    }
    PullSphereToGround(properties, body);
    PublishToTarget();
    CapSphereSpeed(body);
}

void PhysicalOpponent::OnCollisionEnter(const Engine::Collision& collision) {
    contacts.Begin(collision);
    UpdateGroundNormal();
    OnSphereCollision(*this, collision, *properties.rigidBody);
}

void PhysicalOpponent::OnCollisionStay(const Engine::Collision& collision) {
    contacts.Continue(collision);
    UpdateGroundNormal();
}

void PhysicalOpponent::OnCollisionExit(const Engine::Collision& collision) {
    contacts.End(collision);
    UpdateGroundNormal();
}

void PhysicalOpponent::OnTriggerEnter(Engine::Collider& other) {
    if (!isActive) return;
    if (other.CompareTag(Tags::SPAWNPOINT)) {
        OnSpawnpointTriggerEnter(other);
    } else if (other.CompareTag(Tags::FINISH)) {
        // Grows with speed: 500 N for each m/s makes 5000 N at 10 m/s, and a ball at rest gets
        // none.
        properties.rigidBody->AddForce(properties.rigidBody->Velocity() * finishPush);
        OnFinishTriggerEnter(other);
    } else if (other.CompareTag(Tags::COLLECTABLE)) {
        OnCollectableTriggerEnter(other);
    } else if (other.CompareTag(Tags::LEVEL_KEY)) {
        OnKeyTriggerEnter(other);
    } else if (other.CompareTag(Tags::POWER_BOMB)) {
        OnPowerBombReached(*this, other);
    }
}

void PhysicalOpponent::UpdateProperties() {
    relativeMovingBody = contacts.FindMovingBody();
    ReadSphereMotion(properties, *properties.rigidBody, relativeMovingBody.Get());
    // Near standstill the velocity gives no steady direction, so the last heading is kept. A
    // headingDirection of -1 makes the heading point against the motion.
    if (properties.velocityMagnitude > movingSpeed) {
        properties.heading = Math::Normalized(properties.velocity) * static_cast<float>(properties.headingDirection);
    }
}

void PhysicalOpponent::PublishToTarget() {
    PublishSphereState(properties, *properties.rigidBody, static_cast<bool>(relativeMovingBody), *vessaTarget);
}

}  // namespace Vessa
