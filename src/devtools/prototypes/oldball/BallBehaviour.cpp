/*
 * Runs a ball that is steered by swipes: it senses the ground, reports lift-off, peak, landing and
 * death as events, and keeps the state that recording and the camera use. The touch handlers store
 * positions and flags, and FixedUpdate consumes them in a fixed order: sense the ground, settle
 * the heading, read the body, brake, steer, press the ball down. Update watches how far the ball
 * has fallen and measures the frame rate that limits a swipe. Awake leaves the ball kinematic and
 * deaf to touches until ResumeMovement, which Reset starts after a delay. SetManualData instead
 * puts it in a kinematic mode where the caller supplies the motion.
 */
#include "devtools/prototypes/oldball/BallBehaviour.h"

#include <algorithm>

#include "devtools/prototypes/oldball/BallConfigParams.h"
#include "devtools/prototypes/oldball/BallTouchHandler.h"
#include "devtools/prototypes/oldball/BallVisual.h"
#include "devtools/prototypes/oldball/Game.h"
#include "devtools/prototypes/oldball/OrbitCamera.h"
#include "devtools/prototypes/oldball/SpawnPointOld.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"

namespace Vessa::OldBall {
namespace {

// The found ball and the listeners of its events, kept together so that they belong to one run and
// can be reached without an instance.
struct TheBall {
    Engine::Ref<BallBehaviour> instance;
    Engine::Ref<Engine::SceneObject> parentObject;
    BallBehaviour::BallEventHandler reset, resumed, firstMove, willDie, liftOff, inAirPeaked, landed;
};

TheBall& The() {
    return Engine::PerRun<TheBall>();
}

constexpr float maxAngularVelocity = 53.0f;  // rad/s
constexpr float groundProbeScale = 1.05f;    // of the collider's radius
constexpr float deathDropAtRest = 17.0f;     // m
constexpr float deathDropSpeedBonus = 8.0f;  // m more at full horizontal speed
constexpr float deathDropFullSpeed = 18.0f;  // m/s
constexpr float stopDrop = 100.0f;           // m of fall after which a dying ball stops
/// Beyond this speed a push along the way the ball rolls has nothing left: tan(23.187023 / 15) = 40.
constexpr float forwardPushTopSpeed = 23.187023f;  // m/s
constexpr float slowBall = 0.2f;                   // m/s
constexpr float smallSwipe = 4.0f;                 // screen pixels
constexpr float groundHugPerSpeed = 2.0f;          // m/s² for each m/s
constexpr float groundHugTopSpeed = 10.0f;         // m/s
constexpr float swipePlaneTilt = 20.0f;            // degrees
const Vector3 neutralPosition{10000.0f, 10000.0f, 10000.0f};
const Vector3 spawnFallback{0.0f, 1.0f, 0.0f};

Vector3 Horizontal(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

REGISTER_COMPONENT(BallBehaviour);

Engine::Ref<BallBehaviour> BallBehaviour::GetInstance() {
    TheBall& the = The();
    // The search by name happens while no ball is known. A failed search is not remembered, so a
    // later call finds a ball that was added since.
    if (the.instance) return the.instance;
    the.parentObject = Engine::Scene::Find("TheBall");
    if (the.parentObject) the.instance = the.parentObject->GetComponent<BallBehaviour>();
    return the.instance;
}

// clang-format off
BallBehaviour::BallEventHandler& BallBehaviour::BallResetEvent() { return The().reset; }
BallBehaviour::BallEventHandler& BallBehaviour::BallResumedEvent() { return The().resumed; }
BallBehaviour::BallEventHandler& BallBehaviour::BallFirstMoveEvent() { return The().firstMove; }
BallBehaviour::BallEventHandler& BallBehaviour::BallWillDieEvent() { return The().willDie; }
BallBehaviour::BallEventHandler& BallBehaviour::BallLiftOffEvent() { return The().liftOff; }
BallBehaviour::BallEventHandler& BallBehaviour::BallInAirPeakedEvent() { return The().inAirPeaked; }
BallBehaviour::BallEventHandler& BallBehaviour::BallLandedEvent() { return The().landed; }
// clang-format on

void BallBehaviour::Describe(Engine::Fields& fields) {
    fields("obstaclesLayers", obstaclesLayers)("terrainLayers", terrainLayers)(
        "noVerticalCameraLayers", noVerticalCameraLayers)("auxGO", auxGO)("airborneFrameLimit", airborneFrameLimit);
}

void BallBehaviour::Awake() {
    rigidbody = GetComponent<Engine::Rigidbody>();
    if (rigidbody) rigidbody->SetKinematic(true);
    processTouch = false;
}

void BallBehaviour::Start() {
    // ShapedGroundForce uses this object as its frame of reference, so one must exist before the
    // first push on the ground.
    if (!auxGO) auxGO = Engine::SceneObject::Create("TheBall aux");
    currentContacts.clear();
    noVerticalContacts.clear();
    initState = true;
    theCollider = GetComponent<Engine::SphereCollider>();
    if (rigidbody) rigidbody->maxAngularVelocity = maxAngularVelocity;
    // Swipe lengths are multiplied by this, and so is the small-swipe limit they are compared
    // with.
    screenTouchMultiplier = UtilsOld::GetScreenTouchMultiplier();
}

void BallBehaviour::OnEnable() {
    // Each handler added here is removed in OnDisable, so a disabled ball hears no touches.
    BallTouchHandler::OneTouchBeginEvent().Add(*this, &BallBehaviour::OneTouchBegin);
    BallTouchHandler::OneTouchMoveEvent().Add(*this, &BallBehaviour::OneTouchMove);
    BallTouchHandler::OneTouchEndEvent().Add(*this, &BallBehaviour::OneTouchEnd);
}

void BallBehaviour::OnDisable() {
    BallTouchHandler::OneTouchBeginEvent().Remove(*this, &BallBehaviour::OneTouchBegin);
    BallTouchHandler::OneTouchMoveEvent().Remove(*this, &BallBehaviour::OneTouchMove);
    BallTouchHandler::OneTouchEndEvent().Remove(*this, &BallBehaviour::OneTouchEnd);
}

void BallBehaviour::StopMovement() {
    // With isActive off, FixedUpdate returns at once, so no ground events or pushes follow until
    // the ball is resumed or placed by hand.
    isActive = false;
    if (rigidbody) rigidbody->SetKinematic(true);
    processTouch = false;
    velocity = angularVelocity = Math::zero;
    velocityMagnitude = angularVelocityMagnitude = 0.0f;
}

void BallBehaviour::ResumeMovement() {
    isActive = true;
    // The body leaves kinematic mode before its velocities are set, so that they apply to a body
    // that physics moves.
    if (rigidbody) rigidbody->SetKinematic(false);
    processTouch = true;
    // A finger still down from before the stop is ignored until it begins a new touch, since moves
    // and ends need touchBegan.
    touchBegan = havePrevValues = haveCurrentValues = false;
    if (rigidbody) {
        rigidbody->SetVelocity(Math::zero);
        rigidbody->SetAngularVelocity(Math::zero);
        rigidbody->WakeUp();
    }
    FireBallResumed();
}

void BallBehaviour::Reset(float resumeDelay) {
    // Listeners hear of the reset while the ball still has its old place and motion.
    FireBallReset();
    StopMovement();
    // Clearing dying lets the next deep fall be reported again.
    freeFallStarted = dying = false;
    // Marks the ball as untouched: the next accepted touch reports the first move, and until then
    // collisions neither shake the camera nor reach the visual.
    initState = true;
    velocity = angularVelocity = Math::zero;
    velocityMagnitude = angularVelocityMagnitude = 0.0f;
    currentContacts.clear();
    noVerticalContacts.clear();
    SetToSpawnPoint();
    // The ball waits kinematic at the spawn point until the delay has passed.
    resuming = StartRoutine(ResumeAfter(resumeDelay));
}

Engine::Routine BallBehaviour::ResumeAfter(float delay) {
    co_await Engine::Seconds(delay);
    ResumeMovement();
}

void BallBehaviour::SetToSpawnPoint() {
    if (const auto spawn = SpawnPointOld::GetGameObject()) {
        GetTransform().SetPosition(spawn->GetTransform().Position());
        heading = spawn->GetTransform().Forward();
    } else {
        Engine::Log::Warning("Spawn point missing");
        GetTransform().SetPosition(spawnFallback);
        heading = Math::forward;
    }
    // Without this, the next step would take the jump to the spawn point for a rise or a fall.
    previousPosition = GetTransform().Position();
}

void BallBehaviour::SetToNeutralPosition() {
    GetTransform().SetPosition(neutralPosition);
    heading = Math::forward;
}

void BallBehaviour::LevelEndAnimationFinished() {
    Game::FireGameFinishEvent();
}

// --- Touches: the handlers only store; the physics step turns them into pushes.

void BallBehaviour::OneTouchBegin(Vector3 touchPosition) {
    if (!processTouch || autoBraking) return;
    DropDebugLines();
    fingerOnScreen = touchBegan = true;
    if (initState) FireBallFirstMove();
    initState = false;
    currentTouchPosition = currentTouchStartPosition = touchPosition;
    haveCurrentValues = true;
    // A new touch has nothing to be measured from yet, so the distance from the last finger's
    // place is not taken for a swipe.
    havePrevValues = false;
    recordTouch = true;
    recordTouchPosition = touchPosition;
    recordTouchState = UtilsOld::TouchState::touchBegin;
}

void BallBehaviour::OneTouchMove(Vector3 touchPosition) {
    if (!touchBegan) return;
    // Touches switched off in the middle of a swipe end it here.
    if (!processTouch) return OneTouchEnd(touchPosition);
    // If the finger moves before a physics step has seen the touch, the stretch from its start
    // still counts. Otherwise SteerByTouch has already set the previous position.
    if (!havePrevValues) {
        prevTouchPosition = currentTouchStartPosition;
        havePrevValues = true;
    }
    currentTouchPosition = touchPosition;
    haveCurrentValues = true;
}

void BallBehaviour::OneTouchEnd(Vector3 touchPosition) {
    if (!touchBegan) return;
    touchBegan = fingerOnScreen = false;
    // The last stretch still steers in the next step.
    currentTouchPosition = touchPosition;
    haveCurrentValues = true;
    recordTouch = true;
    recordTouchPosition = touchPosition;
    recordTouchState = UtilsOld::TouchState::touchEnd;
}

void BallBehaviour::DropDebugLines() {
    for (const auto& line : listOfLineRenderers) {
        if (line) Engine::Destroy(*line);
    }
    listOfLineRenderers.clear();
}

// --- Each frame.

void BallBehaviour::Update() {
    if (Game::gameState() == GameState::Paused) return;
    CheckFall();
    MeasureFrameRate();
}

void BallBehaviour::CheckFall() {
    // Any contact with the ground starts the measure of the fall anew.
    if (!isAirborne) freeFallStarted = false;
    if (!isAirborne) return;
    const float height = GetTransform().Position().y;
    if (!freeFallStarted) {
        freeFallStarted = true;
        // The drop counts from the first frame in which the ball is seen airborne, not from the
        // top of its flight.
        freeFallStartY = height;
        return;
    }
    const float drop = freeFallStartY - height;
    if (dying) {
        // A dying ball falls on for a while and then stops once, as stopping clears isActive.
        if (drop > stopDrop && isActive) StopMovement();
        return;
    }
    // A fast ball may drop further before it dies: at 9 m/s across the ground h is 0.5 and the
    // limit 21 m, and from 18 m/s on it is 25 m.
    const float h = std::min(glm::length(Vector2(velocity.x, velocity.z)) / deathDropFullSpeed, 1.0f);
    if (drop > deathDropAtRest + deathDropSpeedBonus * h && rigidbody && !rigidbody->IsKinematic()) {
        // Set before the event, and checked above, so one fall reports one death.
        dying = true;
        FireBallWillDie();
    }
}

void BallBehaviour::MeasureFrameRate() {
    fpsTimeleft -= Engine::Time::DeltaTime();
    // Averages the rates of the single frames: frames of 20 ms and 10 ms give 50 and 100, so 75.
    // The rate uses unscaled time, while the interval runs on game time.
    if (Engine::Time::UnscaledDeltaTime() > 0.0f) fpsAccum += 1.0f / Engine::Time::UnscaledDeltaTime();
    ++fpsFrames;
    if (fpsTimeleft > 0.0f) return;
    fps = fpsAccum / static_cast<float>(fpsFrames);
    fpsAccum = 0.0f;
    fpsFrames = 0;
    fpsTimeleft = fpsUpdateInterval;
    // The longest swipe that counts in one step follows the measured frame rate.
    screenTouchLimit = UtilsOld::GetScreenTouchLimit(true, fps);
}

// --- Each physics step.

void BallBehaviour::FixedUpdate() {
    if (!isActive || !rigidbody) return;
    SenseGround();
    const Vector3 position = GetTransform().Position();
    if (isAirborne) {
        const int direction = position.y >= previousPosition.y ? 1 : -1;
        // Reported once when the path turns from rising to falling. Lift-off sets the direction to
        // 1, so a ball that rolls off an edge and drops reports its peak in its first falling
        // step.
        if (airborneDirection >= 0 && direction < 0) FireBallInAirPeaked();
        airborneDirection = direction;
    }
    previousPosition = position;

    // Velocity is still that of the step before. Until the first touch only movement across the
    // ground counts, so a ball that settles straight down at its spawn point keeps the heading it
    // was given there.
    const bool worthADirection =
        initState ? glm::length(Vector2(velocity.x, velocity.z)) > 0.01f : velocityMagnitude > 0.001f;
    // The heading keeps the length of the velocity, so code that needs a pure direction has to
    // normalize it.
    if (worthADirection) heading = velocity;
    // A kinematic ball, as in a replay, gets its ground events and heading above but none of the
    // forces below.
    if (rigidbody->IsKinematic()) return;

    const BallConfigParams::Tuning& config = BallConfigParams::Values();
    // Read again each step, so changed tuning values take effect while the ball rolls.
    rigidbody->SetMass(config.ballMass);
    rigidbody->linearDamping = config.ballDrag;
    rigidbody->angularDamping = 3.0f * config.ballDrag;
    TakeBodyState();

    if (autoBraking) {
        const float t = Math::Clamp01(autoBrakeLerp);
        const Vector3 v = rigidbody->Velocity();
        // Falling is left alone while the rest fades: with a factor of 0.5, 4 m/s across the
        // ground becomes 2, then 1.
        rigidbody->SetVelocity({Math::Lerp(v.x, 0.0f, t), v.y, Math::Lerp(v.z, 0.0f, t)});
        rigidbody->SetAngularVelocity(Math::Lerp(rigidbody->AngularVelocity(), Math::zero, t));
        // Read again so that the check below and the steering see the braked speed.
        TakeBodyState();
        if (velocityMagnitude < autoBrakeSpeedTarget) autoBraking = false;
    }

    SteerByTouch();

    if (isGrounded) {
        const float speed = glm::length(rigidbody->Velocity());
        // Presses a rolling ball to the ground in proportion to its speed: 6 m/s² at 3 m/s, and 20
        // from 10 m/s on.
        rigidbody->AddForce(Math::down * (groundHugPerSpeed * std::min(speed, groundHugTopSpeed)),
                            Engine::ForceMode::Acceleration);
    }
}

void BallBehaviour::SenseGround() {
    // Without a collider the radius is taken as 0.5.
    const float radius = theCollider ? theCollider->Radius() * groundProbeScale : 0.5f * groundProbeScale;
    isGrounded = Engine::Physics::CheckSphere(GetTransform().Position(), radius, obstaclesLayers | terrainLayers);
    isOnSlippery = std::ranges::any_of(currentContacts, [](const Engine::Ref<Engine::Collider>& contact) {
        // The reference is tested first, as a contact may have been destroyed since it was stored.
        return contact && contact->Object().CompareTag("slippery");
    });
    if (isGrounded) {
        // Landing and lift-off are both reported before isAirborne changes, and the flag keeps
        // each from repeating.
        if (isAirborne) FireBallLanded();
        inAir = 0;
        isAirborne = false;
    } else {
        ++inAir;
    }
    // Short hops do not count as flight: with a limit of 3, the fourth step without ground is the
    // lift-off.
    if (inAir > airborneFrameLimit && !isAirborne) {
        FireBallLiftOff();
        airborneDirection = 1;
        isAirborne = true;
    }
}

void BallBehaviour::TakeBodyState() {
    // The body is read into these fields at one place, so the speeds always match their vectors;
    // SetManualData fills the same fields by hand.
    velocity = rigidbody->Velocity();
    velocityMagnitude = glm::length(velocity);
    angularVelocity = rigidbody->AngularVelocity();
    angularVelocityMagnitude = glm::length(angularVelocity);
}

void BallBehaviour::SteerByTouch() {
    if (!haveCurrentValues) return;
    const bool hadPrevious = havePrevValues;
    const Vector3 delta = (currentTouchPosition - prevTouchPosition) * screenTouchMultiplier;
    prevTouchPosition = currentTouchPosition;
    // Each stored position is used once, so a finger that rests sends no further pushes. The
    // position just used becomes the start of the next stretch.
    haveCurrentValues = false;
    havePrevValues = true;
    // The first position of a touch only sets the start, and the delta above has no meaning
    // without one.
    if (!hadPrevious) return;

    const BallConfigParams::Tuning& config = BallConfigParams::Values();
    const float rawDelta = glm::length(delta);
    // The cap bounds the push of one step, however far the finger jumped.
    const float s = std::min(rawDelta, screenTouchLimit) * config.touchSensitivity;
    Vector3 dir = Horizontal(getDirectionForTouchOffset(delta));
    // The direction carries no strength, since s holds the length of the swipe. Without a camera
    // it is zero, and so is the push.
    dir = glm::length(dir) > 1e-5f ? Math::Normalized(dir) : Math::zero;

    if (isGrounded && isOnSlippery) {
        rigidbody->AddForce(s * config.forcePowerSlippery * dir);
        // The cross product with up gives the axis about which a ball rolls along dir: a push
        // along +z turns it about +x.
        rigidbody->AddTorque(glm::cross(Math::up, s * config.torquePowerSlippery * dir));
    } else if (isGrounded) {
        rigidbody->AddForce(ShapedGroundForce(s, dir, rawDelta));
    } else if (isAirborne) {
        rigidbody->AddForce(s * config.forcePowerAir * dir);
        rigidbody->AddTorque(glm::cross(Math::up, s * config.torquePowerAir * dir));
    }
    // In the first steps off the ground the swipe does nothing.
}

float BallBehaviour::ForwardFactor() const {
    // The cap also keeps the angle below a quarter turn, past which the tangent turns negative and
    // the factor would rise above 1. The factor is 1 at rest, about 0.96 at 15 m/s and 0 at the
    // cap.
    const float speed = std::min(std::max(velocityMagnitude, 0.0f), forwardPushTopSpeed);
    return 1.0f - std::tan(speed / 15.0f) / 40.0f;
}

Vector3 BallBehaviour::ShapedGroundForce(float s, const Vector3& dir, float rawDelta) const {
    const Vector3 ball = GetTransform().Position();
    Engine::Transform& frame = auxGO->GetTransform();
    // The frame sits at the ball with its z axis along the velocity, so converting the end of the
    // push into it splits the push into along and across.
    frame.SetPosition(ball);
    // A ball at rest has no direction to look along and keeps the old rotation, which does no harm
    // to the push because ForwardFactor is 1 at speed 0.
    if (Math::SqrLength(velocity) > 0.0f) frame.SetRotation(Math::LookRotation(Math::Normalized(velocity), Math::up));
    Vector3 local = frame.InverseTransformPoint(ball + s * BallConfigParams::Values().forcePower * dir);
    // Pushing along the way the ball rolls weakens towards top speed; sideways and back keep their strength.
    if (local.z > 0.0f) local.z *= ForwardFactor();
    Vector3 force = frame.TransformPoint(local) - ball;
    // Damps small finger tremors on a nearly resting ball: at rest 2% of the force is left, at 0.1
    // m/s 12%. The raw swipe is compared, before its cap and the sensitivity.
    if (velocityMagnitude < slowBall && rawDelta < smallSwipe * screenTouchMultiplier) {
        force *= velocityMagnitude + 0.02f;
    }
    return force;
}

Vector3 BallBehaviour::getDirectionForTouchOffset(const Vector3& touchOffset) const {
    const auto orbit = OrbitCamera::GetInstance();
    if (!orbit || !orbit->camera) return Math::zero;
    const Engine::Camera& camera = *orbit->camera;
    const Engine::Transform& view = camera.GetTransform();
    const Vector3 far = view.TransformPoint({0.0f, 0.0f, camera.farClipPlane});
    const float tilt = swipePlaneTilt * Math::degToRad;
    // The swipe is projected onto a plane through the centre of the far clip plane. Its normal is
    // the camera's up, tilted 20 degrees back towards the camera, so the camera looks down onto
    // the plane.
    const Vector3 n = Math::Normalized(view.TransformDirection({0.0f, std::cos(tilt), -std::sin(tilt)}));
    // The swipe is laid out from the middle of the screen, so its ray leaves the view's centre the
    // way the finger moved.
    const Vector2 screenPoint(touchOffset.x + static_cast<float>(Engine::Screen::Width() / 2),
                              touchOffset.y + static_cast<float>(Engine::Screen::Height() / 2));
    const Engine::Ray ray = camera.ScreenPointToRay(screenPoint);
    const float facing = glm::dot(n, ray.direction);
    const float e = Math::Approximately(facing, 0.0f) ? 0.0f : (glm::dot(n, far) - glm::dot(n, ray.origin)) / facing;
    const Vector3 result = ray.PointAt(e) - far;
    // A ray steeper than the plane meets it behind the camera, which turns the offset round;
    // negating it makes a long swipe up still point ahead.
    return e < 0.0f ? -result : result;
}

// --- Contacts.

void BallBehaviour::OnCollisionEnter(const Engine::Collision& collision) {
    if (!rigidbody || rigidbody->IsKinematic()) return;
    // One entry for each collider, so that a single exit clears it.
    if (std::ranges::find(currentContacts, collision.collider) == currentContacts.end()) {
        currentContacts.push_back(collision.collider);
    }
    Engine::SceneObject& other = collision.Object();
    const auto camera = OrbitCamera::GetInstance();
    if (!initState) {
        // Grows with the square of the speed: a combined 10 m/s gives 0.5, or 0.125 against an
        // object tagged LowCollision. Below about 1.4 m/s the hit stays under the threshold and is
        // ignored.
        float intensity = Math::SqrLength(collision.relativeVelocity + rigidbody->Velocity()) * 0.005f;
        if (other.CompareTag("LowCollision")) intensity *= 0.25f;
        if (intensity > 0.01f) {
            // An intensity of 0.5 gives 0.245, so the shake gets 0.049 and 0.037; the clamp bounds
            // it for harder hits.
            const float d = Math::Clamp01((intensity - 0.01f) * 0.5f);
            if (camera) camera->Shake(d * 0.2f, d * 0.15f);
            if (const auto visual = BallVisual::GetInstance()) visual->OnObjectCollision(intensity - 0.01f);
        }
    }
    if (UtilsOld::IsInLayerMask(other, noVerticalCameraLayers) &&
        std::ranges::find(noVerticalContacts, Engine::Ref<Engine::SceneObject>(other)) == noVerticalContacts.end()) {
        noVerticalContacts.emplace_back(other);
    }
    UpdateCameraLock();
    if (camera && camera->lateralView) camera->EndLateralView();
}

void BallBehaviour::OnCollisionExit(const Engine::Collision& collision) {
    std::erase(currentContacts, collision.collider);
    // The collider is tested before its object is asked for.
    if (collision.collider && UtilsOld::IsInLayerMask(collision.Object(), noVerticalCameraLayers)) {
        std::erase(noVerticalContacts, Engine::Ref<Engine::SceneObject>(collision.Object()));
    }
    UpdateCameraLock();
}

void BallBehaviour::UpdateCameraLock() {
    // Objects that vanished while touching the ball are dropped here, so they cannot hold the
    // lock. The camera stays locked while at least one contact remains.
    std::erase_if(noVerticalContacts, [](const auto& contact) { return !contact; });
    if (const auto camera = OrbitCamera::GetInstance()) camera->lockVertical = !noVerticalContacts.empty();
}

// --- Recording and replaying.

BallBehaviour::RecordData BallBehaviour::GetRecordData() {
    RecordData data{.position = rigidbody->Position(),
                    .rotation = rigidbody->Rotation(),
                    .velocity = velocity,
                    .angularVelocity = angularVelocity,
                    .touch = recordTouch,
                    .touchPosition = recordTouchPosition,
                    .touchState = recordTouchState};
    // A touch is handed out once; later records carry none until the handlers store another. The
    // body must exist here.
    recordTouch = false;
    return data;
}

void BallBehaviour::SetManualData(const Vector3& position_, const Quaternion& rotation_, const Vector3& velocity_,
                                  const Vector3& angularVelocity_) {
    // Active but kinematic: FixedUpdate goes on sensing the ground and reporting flight, while the
    // pose and the velocities come from the caller.
    isActive = true;
    rigidbody->SetKinematic(true);
    rigidbody->SetPosition(position_);
    rigidbody->SetRotation(rotation_);
    velocity = velocity_;
    velocityMagnitude = glm::length(velocity_);
    angularVelocity = angularVelocity_;
    angularVelocityMagnitude = glm::length(angularVelocity_);
}

Vector3 BallBehaviour::GetRigidbodyPosition() const {
    return rigidbody->Position();
}

void BallBehaviour::SetRigidbodyPosition(const Vector3& newPosition) {
    // Moving the ball this way also makes it kinematic; rotation and stored velocities stay.
    SetManualData(newPosition, rigidbody->Rotation(), velocity, angularVelocity);
}

// --- What nothing in the prototype calls.

void BallBehaviour::AutoBrake() {
    // FixedUpdate brakes until the speed falls below the target and then clears the flag. Until
    // then new touches are ignored, and the current one is dropped here.
    autoBraking = true;
    autoBrakeLerp = 0.5f;
    autoBrakeSpeedTarget = 0.1f;
    fingerOnScreen = haveCurrentValues = touchBegan = false;
}

void BallBehaviour::Freeze() {
    rigidbody->SetVelocity(Math::zero);
    rigidbody->SetAngularVelocity(Math::zero);
    // Switching kinematic on and off again leaves the body under physics, even if it was kinematic
    // before the call.
    rigidbody->SetKinematic(true);
    rigidbody->SetKinematic(false);
}

void BallBehaviour::HandleKeyboard() {
    using Engine::Key;
    const Vector3 along = Math::Normalized(heading);
    const float k = ForwardFactor();
    if (Engine::Input::GetKey(Key::UpArrow)) {
        // The force closes a tenth of the gap to its maximum at each call, so from 0 towards 100
        // it goes 10, 19, 27.1, and it halves at each call once the key is up.
        keyboardForwardForcePower += (keyboardForwardForcePowerMax - keyboardForwardForcePower) * 0.1f;
        rigidbody->AddForce(along * keyboardForwardForcePower * k);
    } else {
        keyboardForwardForcePower *= 0.5f;
    }
    if (Engine::Input::GetKey(Key::DownArrow)) {
        keyboardBackwardForcePower += (keyboardBackwardForcePowerMax - keyboardBackwardForcePower) * 0.1f;
        rigidbody->AddForce(-along * keyboardBackwardForcePower * k);
    } else {
        keyboardBackwardForcePower *= 0.5f;
    }
    const bool left = Engine::Input::GetKey(Key::LeftArrow);
    if (left || Engine::Input::GetKey(Key::RightArrow)) {
        // Degrees turned at each call, fewer the faster the ball: 6 at rest, 4 at 10 m/s and 0
        // from 30 m/s on.
        const float a = Math::Clamp((30.0f - velocityMagnitude) / 5.0f, 0.0f, 10.0f);
        // Turns the velocity about the up axis, so the speed stays the same.
        rigidbody->SetVelocity(Math::AngleAxis(left ? -a : a, Math::up) * rigidbody->Velocity());
        Engine::Log::Info("{}", a);
    }
}

}  // namespace Vessa::OldBall
