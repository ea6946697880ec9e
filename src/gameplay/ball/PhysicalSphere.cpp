/*
 * Runs the ball's rigid body and keeps the state that others read from the shared `VessaTarget`.
 * While the ball is active, each physics step reads the motion into `physicalProperties`, hands
 * them to the current actuator, publishes them, caps the speed and then lets the automatic brake
 * and pilot correct the body. Collisions feed `contacts`, from which the ground normal is renewed,
 * and triggers are routed by tag to the registered listeners. The target's physics mode decides
 * which actuator is in place. `Awake` must run first, as it finds the body, the collider and the
 * target.
 */
#include "gameplay/ball/PhysicalSphere.h"

#include <array>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/ball/IPhysicalSphereEventListener.h"
#include "foundation/game/GameConfig.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"
#include "gameplay/ball/GameInputProcessor.h"
#include "gameplay/ball/actuators/PhysicalSphereJetpackActuator.h"
#include "gameplay/ball/actuators/PhysicalSphereJetpackButtonActuator.h"
#include "gameplay/ball/actuators/PhysicalSphereJetpackPowerupActuator.h"
#include "gameplay/ball/actuators/PhysicalSphereJumpActuator.h"
#include "gameplay/ball/actuators/PhysicalSphereNormalActuator.h"
#include "gameplay/terrain/TemporaryTerrain.h"

namespace Vessa {
namespace {

using Listener = Shared::IPhysicalSphereEventListener;

// At or below this speed the ball keeps the heading it had, as a direction taken from so small a
// velocity would jump about.
constexpr float movingSpeed = 0.01f;  // m/s
/// A "Tutorial" obstacle takes up to this share of the speed, all of it from `GameConfig::TOPSPEED_MAX` on.
constexpr float tutorialSlowdown = 0.7f;
// The spin left after such an obstacle, the same at any speed, unlike the loss of velocity.
constexpr float tutorialSpinKept = 0.2f;

// Ties a tag to the listener method that reports it. The call through the member pointer is still
// virtual, so it reaches the listener's override.
struct TriggerRoute {
    std::string_view tag;
    void (Listener::*call)(Engine::Collider&);
};

// A new kind of trigger needs a row here to be reported. The rows are tried from the top, and the
// first matching tag ends the search.
constexpr std::array triggerEnterRoutes{
    TriggerRoute{Tags::SPAWNPOINT, &Listener::PhysicalSphere_OnSpawnpointTriggerEnter},
    TriggerRoute{Tags::FINISH, &Listener::PhysicalSphere_OnFinishTriggerEnter},
    TriggerRoute{Tags::COLLECTABLE, &Listener::PhysicalSphere_OnCollectableTriggerEnter},
    TriggerRoute{Tags::LEVEL_KEY, &Listener::PhysicalSphere_OnKeyTriggerEnter},
    TriggerRoute{Tags::LEVEL_STAR, &Listener::PhysicalSphere_OnStarTriggerEnter},
    TriggerRoute{Tags::EXPLOSIVE, &Listener::PhysicalSphere_OnExplosiveTriggerEnter},
    TriggerRoute{Tags::BONUSLEVEL, &Listener::PhysicalSphere_OnBonusLevelTriggerEnter},
    TriggerRoute{Tags::COIN_CHEST_TARGET, &Listener::PhysicalSphere_OnCoinChestTargetReached},
    TriggerRoute{Tags::START, &Listener::PhysicalSphere_OnStartTriggerEnter},
    TriggerRoute{Tags::RVTICKET, &Listener::PhysicalSphere_OnRVTicketTriggerEnter},
    TriggerRoute{Tags::COINPOT, &Listener::PhysicalSphere_OnCoinPotTriggerEnter},
    TriggerRoute{Tags::CLOVERLEAF, &Listener::PhysicalSphere_OnCloverLeafTriggerEnter},
    TriggerRoute{Tags::CARDSPACK, &Listener::PhysicalSphere_OnWorldsCardPackTriggerEnter},
    TriggerRoute{Tags::SLOTMACHINE, &Listener::PhysicalSphere_OnSlotMachineTriggerEnter},
    TriggerRoute{Tags::SEASON_ITEM, &Listener::PhysicalSphere_OnSeasonCollectItemEnter},
    TriggerRoute{Tags::SEASON_PACK, &Listener::PhysicalSphere_OnSeasonCollectPackEnter},
    TriggerRoute{Tags::PICKGAMECARDS, &Listener::PhysicalSphere_OnPickGameCardsTriggerEnter},
    TriggerRoute{Tags::SPAWNPOINT_COLLECTABLE, &Listener::PhysicalSphere_OnSpawnpointCollectableTriggerEnter},
    TriggerRoute{Tags::POWER_BOMB, &Listener::PhysicalSphere_OnPowerBombReached},
};

// Only these kinds report that the ball has left them; leaving any other trigger goes unnoticed.
constexpr std::array triggerExitRoutes{
    TriggerRoute{Tags::COINPOT, &Listener::PhysicalSphere_OnCoinPotTriggerExit},
    TriggerRoute{Tags::SLOTMACHINE, &Listener::PhysicalSphere_OnSlotMachineTriggerExit},
    TriggerRoute{Tags::SEASON_PACK, &Listener::PhysicalSphere_OnSeasonCollectPackExit},
    TriggerRoute{Tags::PICKGAMECARDS, &Listener::PhysicalSphere_OnPickGameCardsTriggerExit},
    TriggerRoute{Tags::SPAWNPOINT_COLLECTABLE, &Listener::PhysicalSphere_OnSpawnpointCollectableTriggerExit},
};

// Gives null for a collider whose tag is in no row. The result points into the table, so the table
// has to outlive it, as the two constant ones above do.
template <std::size_t count>
const TriggerRoute* FindRoute(const std::array<TriggerRoute, count>& routes, const Engine::Collider& collider) {
    for (const TriggerRoute& route : routes) {
        if (collider.CompareTag(route.tag)) return &route;
    }
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(PhysicalSphere);

void PhysicalSphere::Describe(Engine::Fields& fields) {
    fields("InputProcessor", inputProcessor)("vessaTarget", vessaTarget)("inAirFrameThreshold",
                                                                         airborne.inAirFrameThreshold);
}

void PhysicalSphere::Awake() {
    physicalProperties = Properties{};
    Object().SetLayer(Layers::VessaSphere);
    // The ball starts inactive: until `SetActive(true)` neither `Update` nor `FixedUpdate` does
    // anything.
    isActive = false;
    physicalProperties.allowInput = true;
    physicalProperties.sphereNotTouched = true;
    // A reference set in the described fields is kept; only an empty one is looked up on the same
    // object.
    if (!inputProcessor) inputProcessor = GetComponent<GameInputProcessor>();
    if (!vessaTarget) vessaTarget = GetComponent<Shared::VessaTarget>();
    physicalProperties.theCollider = GetComponent<Engine::SphereCollider>();
    physicalProperties.rigidBody = GetComponent<Engine::Rigidbody>();

    // A notification walks a copy of the listeners in place, so that a physics step allocates nothing.
    constexpr std::size_t usualContacts = 16;
    eventListeners.reserve(usualContacts);
    notifiedListeners.reserve(usualContacts);

    PrepareSphereBody(Body());
    ReconfigureActuator();
    UpdateGroundNormal();
    ReconfigureActuator();
    // The event belongs to the terrain class and not to this ball, so `OnDestroy` has to remove
    // the handler, which holds `this`. The collider may be gone by the time of the call, hence the
    // test.
    TemporaryTerrain::OnTemporaryTerrainDisappeared.Add(*this, [this](Engine::Ref<Engine::Collider> collider) {
        if (collider) OnTemporaryTerrainDisappeared(*collider);
    });
}

void PhysicalSphere::OnDestroy() {
    eventListeners.clear();
    TemporaryTerrain::OnTemporaryTerrainDisappeared.RemoveAll(*this);
}

void PhysicalSphere::SetActive(bool active) {
    isActive = active;
    if (!physicalProperties.rigidBody) return;
    // A kinematic body is not moved by forces or gravity, so an inactive ball stays where it is.
    physicalProperties.rigidBody->SetKinematic(!active);
    if (!active) {
        // No more steps run from here on, so the state is read and published once more; otherwise
        // the target would keep the values of the last step.
        UpdateProperties();
        PublishToTarget();
    }
}

// Whatever was dragged up to now is thrown away in both directions, so that play does not resume
// with a push from an old drag.
void PhysicalSphere::SetInteractable(bool state) {
    isInteractable = state;
    if (inputProcessor) inputProcessor->ConsumeVessaInput();
}

void PhysicalSphere::SetPhysicsMode(PhysicsMode newPhysicsMode) {
    // Setting the same mode again changes nothing, so the actuator in place keeps whatever state
    // it has built up.
    if (newPhysicsMode == vessaTarget->currentPhysicsMode) return;
    vessaTarget->currentPhysicsMode = newPhysicsMode;
    ReconfigureActuator();
}

void PhysicalSphere::ReconfigureActuator() {
    std::unique_ptr<IPhysicalSphereActuator> actuator;
    switch (vessaTarget->currentPhysicsMode) {
        case PhysicsMode::normal: actuator = std::make_unique<PhysicalSphereNormalActuator>(); break;
        case PhysicsMode::jetpack: actuator = std::make_unique<PhysicalSphereJetpackActuator>(); break;
        case PhysicsMode::jetpackPowerup: actuator = std::make_unique<PhysicalSphereJetpackPowerupActuator>(); break;
        case PhysicsMode::jetpackButton: actuator = std::make_unique<PhysicalSphereJetpackButtonActuator>(); break;
        case PhysicsMode::jump: actuator = std::make_unique<PhysicalSphereJumpActuator>(); break;
        // Without an actuator the ball still rolls, but `FixedUpdate` passes no input on.
        case PhysicsMode::none: break;
    }
    if (actuator) {
        actuator->inputProcessor = inputProcessor;
        actuator->vessaTarget = vessaTarget;
        actuator->physicalSphere = Engine::Ref<Shared::IPhysicalSphere>(*this, *this);
    }
    currentPhysicsMode = vessaTarget->currentPhysicsMode;
    // The actuator may be the caller: it is released here and freed only at the next switch.
    retiredActuator = std::exchange(currentActuator, std::move(actuator));
    if (retiredActuator) {
        // An actuator that switches the mode from inside its own call finds these three references
        // empty when the switch returns, and must not use them after that.
        retiredActuator->inputProcessor = {};
        retiredActuator->vessaTarget = {};
        retiredActuator->physicalSphere = {};
    }
}

// Runs once a frame and not once a physics step, so the target's pose follows the transform in
// frames between steps as well.
void PhysicalSphere::Update() {
    if (!isActive) return;
    vessaTarget->position = GetTransform().Position();
    vessaTarget->rotation = GetTransform().Rotation();
}

void PhysicalSphere::FixedUpdate() {
    if (!isActive) return;
    ApplySphereBodySettings(Body());
    // The contact states come before `UpdateProperties`, whose test for settling reads
    // `isOnGround`.
    UpdateSphereStates(physicalProperties, contacts, airborne, GetTransform().Position(), vessaTarget->stateAir);
    UpdateProperties();
    if (isInteractable && currentActuator) currentActuator->HandleInput(physicalProperties);
    PullSphereToGround(physicalProperties, Body());
    // Published before the cap, the brake and the pilot: what those do to the velocity reaches the
    // target in the next step.
    PublishToTarget();
    CapSphereSpeed(Body());
    if (physicalProperties.autoBraking) RunAutoBrake();
    // With both running, the pilot works on the velocity that the brake has just reduced.
    if (autoPiloting) RunAutoPilot();
}

void PhysicalSphere::UpdateProperties() {
    Properties& properties = physicalProperties;
    const Engine::Rigidbody& body = Body();
    if (GameConfig::INPUT_TYPE > 1) {
        // The d-pad's heading turns against the motion when the ball rolls back.
        const Vector3 velocity = body.Velocity();
        // An angle to a vector of almost no length means nothing, so it counts as 0, which also
        // turns a negative direction back to positive when the ball stands still.
        const bool measurable = Math::length(properties.heading) * Math::length(velocity) >= 1e-15f;
        const float angle = measurable ? Math::Angle(properties.heading, velocity) : 0.0f;
        // Rolling back at 120 degrees to the heading flips 1 to -1. The heading is then set
        // against the velocity, so the angle becomes 180 and the sign holds until the ball rolls
        // forward again. At exactly 90 degrees nothing flips.
        if ((angle > 90.0f && properties.headingDirection > 0) || (angle < 90.0f && properties.headingDirection < 0)) {
            properties.headingDirection = -properties.headingDirection;
        }
    }
    // Looked up before the motion is read, because `ReadSphereMotion` takes this body into
    // account; it may be none.
    relativeMovingBody = contacts.FindMovingBody();
    ReadSphereMotion(properties, body, relativeMovingBody.Get());
    // A ball that only settles onto the ground keeps its heading: the drop of a millimetre or two after a respawn
    // would otherwise point it, and the camera behind it, straight down.
    const float horizontalSpeed = Math::length(Vector2(properties.velocity.x, properties.velocity.z));
    // On the ground, a velocity of (0, -0.05, 0) is above `movingSpeed` in all but has no
    // horizontal part, so it counts as settling and the heading stays. The same drop in the air
    // does turn the heading downwards.
    const bool settling = properties.isOnGround && horizontalSpeed <= movingSpeed;
    if (properties.velocityMagnitude > movingSpeed && !settling) {
        properties.heading = Math::Normalized(properties.velocity) * static_cast<float>(properties.headingDirection);
    }
}

void PhysicalSphere::PublishToTarget() {
    PublishSphereState(physicalProperties, Body(), static_cast<bool>(relativeMovingBody), *vessaTarget);
}

// One step of braking, repeated until it clears `autoBraking` itself. It slows the horizontal
// velocity in either form, and with a snap it also draws the ball onto the location.
void PhysicalSphere::RunAutoBrake() {
    Engine::Rigidbody& body = Body();
    const float lerp = Math::Clamp01(autoBrakeLerp);
    if (!body.IsKinematic()) {
        Vector3 velocity = body.Velocity();
        // With the 0.2 set by `AutoBrake`, each step takes a fifth: 5 m/s becomes 4, then 3.2. The
        // vertical part is left alone, so a braking ball still falls.
        velocity.x += -velocity.x * lerp;
        velocity.z += -velocity.z * lerp;
        body.SetVelocity(velocity);
    }
    if (!autoBrakeSnap) {
        autoBrakeAngularVelocity = Math::Lerp(autoBrakeAngularVelocity, Math::zero, lerp);
        if (!body.IsKinematic()) body.SetAngularVelocity(autoBrakeAngularVelocity);
        // Compares the speed as read earlier in this step, before the braking above.
        if (physicalProperties.velocityMagnitude < autoBrakeSpeedTarget) physicalProperties.autoBraking = false;
        return;
    }
    const Vector3 position = body.Position();
    const Vector3 location = autoBrakeSnapLocation.position;
    physicalProperties.heading = Math::Normalized(location - position);
    // Scaling towards zero does not change the direction, so the axis stays that of the spin when
    // braking began. The amount comes from the distance covered in this step, so the spin fades as
    // the steps get shorter.
    const Vector3 axis = Math::Normalized(Math::Lerp(autoBrakeAngularVelocity, Math::zero, lerp));
    // At 0.2 this is 2 percent of the remaining way in each step, so the approach slows down the
    // nearer it gets.
    const Vector3 next = position + (location - position) * Math::Clamp01(lerp * 0.1f);
    autoBrakeAngularVelocity = axis * Math::distance(position, next) * angularFactor;
    if (!body.IsKinematic()) body.SetAngularVelocity(autoBrakeAngularVelocity);
    body.MovePosition(next);
    // The square of 1 cm. By the 2 percent pull alone, a ball 1 m away needs about 228 steps to
    // get this close.
    constexpr float arrivedSqr = 1e-4f;
    if (Math::SqrLength(body.Position() - location) < arrivedSqr) physicalProperties.autoBraking = false;
}

void PhysicalSphere::RunAutoPilot() {
    Engine::Rigidbody& body = Body();
    const float lerp = Math::Clamp01(autoPilotLerp);
    if (!body.IsKinematic()) {
        const Vector3 velocity = body.Velocity();
        // Works on the whole velocity, the vertical part included, so a level heading also holds
        // back a fall.
        body.SetVelocity(velocity + (autoPilotHeadingDirection * autoPilotVelocityMagnitude - velocity) * lerp);
        const Vector3 spin = body.AngularVelocity();
        const Vector3 spinAxis = Math::Normalized(spin);
        // Keeps the axis and brings the spin towards half the wanted speed, at a third of the pace
        // of the velocity: for 10 m/s it heads for 5.
        body.SetAngularVelocity(spin +
                                (spinAxis * autoPilotVelocityMagnitude * 0.5f - spin) * Math::Clamp01(lerp * 0.333f));
    }
    if (autoPilotSnap) {
        const Vector3 position = body.Position();
        // The pull lasts only as long as the pilot. Its end depends on speed and direction and not
        // on having reached the location.
        body.MovePosition(position + (autoPilotSnapLocation.position - position) * Math::Clamp01(lerp * 0.333f));
    }
    constexpr float closeSpeed = 0.1f;  // m/s
    constexpr float alignedDot = 0.9f;
    const Properties& properties = physicalProperties;
    // Both have to fit: a speed within 0.1 m/s, and a direction within about 26 degrees of the
    // wanted one. The values are those read earlier in this step.
    if (std::abs(properties.velocityMagnitude - autoPilotVelocityMagnitude) < closeSpeed &&
        Math::dot(Math::Normalized(properties.velocity), autoPilotHeadingDirection) > alignedDot) {
        autoPiloting = false;
    }
}

void PhysicalSphere::AddForce(const Vector3& force, Engine::ForceMode mode) {
    Body().AddForce(force, mode);
}

void PhysicalSphere::SetToPositionAndOrientation(const OrientedPoint& positionAndOrientation) {
    PlaceSphere(GetTransform(), physicalProperties, positionAndOrientation);
}

void PhysicalSphere::Reset() {
    if (inputProcessor) {
        // Drags and taps from before the reset must not act on the restarted ball.
        inputProcessor->ConsumeVessaInput();
        inputProcessor->ConsumeTap();
    }
    UpdateProperties();
    RestartSphere(GetTransform(), contacts, *vessaTarget, physicalProperties);
    PublishToTarget();
    // A brake or pilot still running would go on pulling at the ball from its new place in the
    // next step.
    physicalProperties.autoBraking = false;
    autoPiloting = false;
}

// Only stores what `RunAutoBrake` needs; the braking itself happens in the physics steps that
// follow. A call during braking starts it anew with the current spin.
void PhysicalSphere::AutoBrake(bool snap, const OrientedPoint& snapLocation) {
    autoBrakeSnap = snap;
    autoBrakeLerp = 0.2f;
    autoBrakeSpeedTarget = 0.1f;
    physicalProperties.autoBraking = true;
    autoBrakeSnapLocation = snapLocation;
    autoBrakeAngularVelocity = physicalProperties.angularVelocity;
    // Written with or without a snap, so readers of the target have the location in both cases.
    vessaTarget->snapLocation = snapLocation;
}

// The direction should have unit length. With a length of 0.5 and a speed of 10 the ball would be
// led to 5 m/s, and the pilot, waiting for 10, would not end.
void PhysicalSphere::AutoPilot(const Vector3& headingDirection, float headingSpeed) {
    autoPilotHeadingDirection = headingDirection;
    autoPilotVelocityMagnitude = headingSpeed;
    autoPilotSnap = false;
    autoPiloting = true;
}

void PhysicalSphere::AutoPilot(const Vector3& headingDirection, float headingSpeed, const OrientedPoint& snapLocation) {
    AutoPilot(headingDirection, headingSpeed);
    // Has to follow the call above, which switches the snap off.
    autoPilotSnap = true;
    autoPilotSnapLocation = snapLocation;
    vessaTarget->autoPilotHeadingDirection = headingDirection;
}

// Adding a listener twice has it called twice, and each removal takes out one entry. An unknown
// listener is ignored on removal.
void PhysicalSphere::AddSphereEventListener(Engine::Ref<Shared::IPhysicalSphereEventListener> listener) {
    eventListeners.push_back(listener);
}

void PhysicalSphere::RemoveSphereEventListener(Engine::Ref<Shared::IPhysicalSphereEventListener> listener) {
    const auto found =
        std::ranges::find_if(eventListeners, [&](const auto& known) { return known.Get() == listener.Get(); });
    if (found != eventListeners.end()) eventListeners.erase(found);
}

void PhysicalSphere::CheckSphereFirstTouch(Properties& properties) {
    if (!properties.sphereNotTouched) return;
    // Cleared before the listeners are called, so one that leads back here does not set off a
    // second report.
    properties.sphereNotTouched = false;
    Notify([](Listener& listener) { listener.PhysicalSphere_OnSphereFirstTouch(); });
}

template <class Call>
void PhysicalSphere::Notify(Call call) {
    if (eventListeners.empty()) return;
    // The walk goes over a copy; the outermost one reuses its buffer, so that a contact costs no allocation.
    std::vector<Engine::Ref<Listener>> nested;
    // The flag is read here before it is set below, so a notification raised by a listener gets a
    // buffer of its own and leaves the outer walk's copy alone.
    std::vector<Engine::Ref<Listener>>& listeners = isNotifying ? nested : notifiedListeners;
    // Since the walk uses a copy, a listener added during it is first called the next time, and
    // one removed during it may still get this call.
    listeners.assign(eventListeners.begin(), eventListeners.end());
    const bool outermost = !std::exchange(isNotifying, true);
    for (const Engine::Ref<Listener>& listener : listeners) {
        // An earlier listener in the same walk may have destroyed this one.
        if (listener) call(*listener);
    }
    // If a nested call cleared the flag, the next one would overwrite the buffer that the outer
    // walk is still reading.
    if (outermost) isNotifying = false;
}

void PhysicalSphere::OnCollisionEnter(const Engine::Collision& collision) {
    contacts.Begin(collision);
    // The ground is brought up to date before the listeners hear of the collision, so they find
    // the new state.
    UpdateGroundNormal();
    Notify([&](Listener& listener) { listener.PhysicalSphere_OnSphereCollision(collision, Body()); });
    if (collision.collider && collision.collider->CompareTag(Tags::TUTORIAL)) {
        Engine::Rigidbody& body = Body();
        // The speed is the one read in the last step. At half of `TOPSPEED_MAX` the share is 0.5
        // and the velocity is multiplied by 0.65; from the full value on, by 0.3.
        const float share = Math::Clamp01(physicalProperties.velocityMagnitude / GameConfig::TOPSPEED_MAX);
        body.SetVelocity(body.Velocity() * (1.0f - tutorialSlowdown * share));
        body.SetAngularVelocity(body.AngularVelocity() * tutorialSpinKept);
    }
}

// The contact can change while it lasts, as on a curved surface, so the normal is renewed each
// time.
void PhysicalSphere::OnCollisionStay(const Engine::Collision& collision) {
    contacts.Continue(collision);
    UpdateGroundNormal();
}

void PhysicalSphere::OnCollisionExit(const Engine::Collision& collision) {
    contacts.End(collision);
    UpdateGroundNormal();
}

// Drops the contact directly, without waiting for a collision exit, so that vanished terrain no
// longer counts as ground.
void PhysicalSphere::OnTemporaryTerrainDisappeared(Engine::Collider& collider) {
    contacts.Forget(collider);
    UpdateGroundNormal();
}

void PhysicalSphere::OnTriggerEnter(Engine::Collider& other) {
    // A trigger without a row is ignored, so at most one listener method is called for each
    // trigger entered.
    if (const TriggerRoute* route = FindRoute(triggerEnterRoutes, other)) {
        Notify([&](Listener& listener) { (listener.*route->call)(other); });
    }
}

void PhysicalSphere::OnTriggerExit(Engine::Collider& other) {
    if (const TriggerRoute* route = FindRoute(triggerExitRoutes, other)) {
        Notify([&](Listener& listener) { (listener.*route->call)(other); });
    }
}

}  // namespace Vessa
