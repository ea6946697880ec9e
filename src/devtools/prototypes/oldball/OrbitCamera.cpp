/*
 * Keeps a camera behind the ball by easing a set of current values towards a set of target values
 * and placing the transform from the current ones. After each frame's updates, Follow works out
 * the targets in layers: the ball or a custom shot's object, then the lateral or ordinary view,
 * then the air view, then the custom shot. FollowTargets then eases, or ApplyTargetValues jumps,
 * and UpdateCamera places the result. Ball events switch the air view, while custom shots announce
 * themselves through the name in `customBehaviour`, which Follow compares. `acceleration` scales
 * most of the easing and climbs back to 1 after a cut.
 */
#include "devtools/prototypes/oldball/OrbitCamera.h"

#include "devtools/prototypes/oldball/BallBehaviour.h"
#include "devtools/prototypes/oldball/BallConfigParams.h"
#include "devtools/prototypes/oldball/SpawnPointOld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"

namespace Vessa::OldBall {
namespace {

// Kept once per run, so GetInstance searches the scene by name only while it has no instance yet.
struct TheCamera {
    Engine::Ref<OrbitCamera> instance;
    Engine::Ref<Engine::SceneObject> parentObject;
};

// The time scale that the lateral view heads for while it slows the game.
constexpr float lateralSlowMotion = 0.1f;
constexpr float lateralEaseIn = 0.2f;    // of the gap a frame
constexpr float lateralEaseOut = 0.08f;  // of the gap a frame
// Degrees added to the heading, so the lateral view looks almost across the ball's path.
constexpr float lateralYawOffset = 80.0f;
constexpr float horizontalStepLimit = 5.0f;  // degrees a frame
constexpr float slowTurnRate = 30.0f;        // degrees a second
constexpr float sunPitch = 15.0f;

const BallConfigParams::Tuning& Config() {
    return BallConfigParams::Values();
}

// Moves from `from` towards `to` by the share k: Gap(10, 20, 0.25) is 12.5. The callers clamp k to
// 0..1, which keeps it from overshooting.
float Gap(float from, float to, float k) {
    return from + (to - from) * k;
}

}  // namespace

REGISTER_COMPONENT(OrbitCamera);

// Returns an empty reference, with a logged line, when the scene has no "Z Camera", so callers
// have to test the result.
Engine::Ref<OrbitCamera> OrbitCamera::GetInstance() {
    TheCamera& the = Engine::PerRun<TheCamera>();
    if (the.instance) return the.instance;
    the.parentObject = Engine::Scene::Find("Z Camera");
    if (!the.parentObject) {
        Engine::Log::Warning("WTF : no instance found for OrbitCamera");
        return {};
    }
    the.instance = the.parentObject->GetComponent<OrbitCamera>();
    return the.instance;
}

float OrbitCamera::Angle(const Vector3& a, const Vector3& b) {
    // A vector of nearly no length has no direction; 0 is returned instead of dividing by that
    // length.
    if (glm::length(a) * glm::length(b) < 1e-15f) return 0.0f;
    return Math::Angle(a, b);
}

// The angle between two vectors is unsigned, 0 to 180, so the sign of x decides the side: (1, 0,
// 0) gives 90 and (-1, 0, 0) gives 270. The slope is dropped first.
float OrbitCamera::Yaw(const Vector3& direction) {
    const float yaw = Angle(Math::forward, {direction.x, 0.0f, direction.z});
    return direction.x < 0.0f ? 360.0f - yaw : yaw;
}

// Takes off or adds a single turn before clamping, so -370 counts as -10.
float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Math::Clamp(angle, min, max);
}

// Copes with any number of turns: 750 gives 30. fmod keeps the sign, so -30 needs a turn added to
// become 330.
float OrbitCamera::NormalizeAngle(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    return rest < 0.0f ? rest + 360.0f : rest;
}

void OrbitCamera::Describe(Engine::Fields& fields) {
    fields("camera", camera)("light", light)("target", target)("angleHorizontal", angleHorizontal)(
        "angleVertical", angleVertical)("distance", distance)("height", height)("lerpUpdate", lerpUpdate);
}

void OrbitCamera::Start() {
    if (target) targetPosition = target->GetTransform().Position();
    // The current values start at their targets, so the first frames do not swing in from
    // elsewhere.
    currentTargetPosition = targetPosition;
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
    UpdateCamera();
    BallBehaviour::BallLiftOffEvent().Add(*this, &OrbitCamera::OnBallLiftOff);
    BallBehaviour::BallLandedEvent().Add(*this, &OrbitCamera::OnBallLanded);
    BallBehaviour::BallInAirPeakedEvent().Add(*this, &OrbitCamera::OnBallInAirPeaked);
    BallBehaviour::BallResetEvent().Add(*this, &OrbitCamera::OnBallReset);
}

// Mirrors the subscriptions in Start; one left out here would go on pointing at a destroyed
// camera.
void OrbitCamera::OnDestroy() {
    BallBehaviour::BallLiftOffEvent().RemoveAll(*this);
    BallBehaviour::BallLandedEvent().RemoveAll(*this);
    BallBehaviour::BallInAirPeakedEvent().RemoveAll(*this);
    BallBehaviour::BallResetEvent().RemoveAll(*this);
}

// Follow returns early while the camera is disabled, so this also halts the following and its
// easing.
void OrbitCamera::Enable(bool enable) {
    if (camera) camera->SetEnabled(enable);
}

// Reads only the current values, so they have to be set before it runs. The offset of 1 up and
// currentDistance back turns with the camera, whereas currentHeight is added along the world's up.
// With both angles and the height at 0 and a distance of 6, the camera stands at (0, 1, -6) from
// the target. The light takes the camera's yaw but keeps its own pitch.
void OrbitCamera::UpdateCamera() {
    const Quaternion r = Math::Euler(currentAngleVertical, currentAngleHorizontal, 0.0f);
    const Vector3 position =
        currentTargetPosition + r * Vector3(0.0f, 1.0f, -currentDistance) + Math::up * currentHeight;
    GetTransform().SetPositionAndRotation(position, r);
    if (light) light->GetTransform().SetRotation(Math::Euler(sunPitch, currentAngleHorizontal, 0.0f));
}

float OrbitCamera::TargetVerticalVelocity() const {
    const auto body = target ? target->GetComponent<Engine::Rigidbody>() : Engine::Ref<Engine::Rigidbody>();
    return body ? body->Velocity().y : 0.0f;
}

float OrbitCamera::TargetSpeed() const {
    const auto body = target ? target->GetComponent<Engine::Rigidbody>() : Engine::Ref<Engine::Rigidbody>();
    return body ? glm::length(body->Velocity()) : 0.0f;
}

// --- After each frame's updates.

void OrbitCamera::LateUpdate() {
    Follow(Engine::Time::DeltaTime());
}

// Later blocks override earlier ones, so their order is their priority. `target` must be set even
// though the ball itself is found through GetInstance.
void OrbitCamera::Follow(float dt) {
    if (!camera || !camera->IsEnabled() || freezed || !target) return;
    const BallConfigParams::Tuning& config = Config();
    const auto ball = BallBehaviour::GetInstance();
    Vector3 v{0.0f};
    // During a custom shot v stays zero, so the speed terms below fall to their resting values. A
    // shot without a customTarget keeps the last position and direction.
    if (customBehaviour.empty()) {
        if (ball) {
            v = ball->velocity;
            targetDirection = glm::length(ball->heading) > 1e-5f ? Math::Normalized(ball->heading) : Math::zero;
            if (horizontalFollow == CameraHorizontalFollowMode::fix) targetDirection = customTargetDirection;
            targetPosition = ball->GetTransform().Position();
        }
    } else if (customTarget) {
        targetDirection = customTarget->GetTransform().Forward();
        targetPosition = customTarget->GetTransform().Position();
    }

    // The slope of the heading in degrees: 0 on the level, 30 on a 30 degree climb, negative
    // downhill.
    const float p = Math::Clamp(90.0f - Angle(Math::up, targetDirection), -60.0f, 90.0f);
    // Flattened only after p has read the slope. SetForGameStart relies on this flat direction
    // later.
    targetDirection.y = 0.0f;
    const float s = glm::length(v);

    // The lateral view sets only its yaw here; its distance, height and pitch stay as
    // SwitchToLateralView left them.
    if (lateralView) {
        angleHorizontal = Yaw(targetDirection) + lateralYawOffset;
        EaseTimeScale();
    } else {
        angleHorizontal = Yaw(targetDirection);
        angleVertical = lockVertical ? config.camAngleVertical : config.camAngleVertical - p;
        // Grows with the square of the speed and is balanced to give camDistance at rest: (0 + 4)
        // x 0.02 is 0.08, whose square times 25 is 0.16. At speed 6 the camera stands 0.84 further
        // back.
        const float swing = (s + 4.0f) * 0.02f;
        distance = swing * swing * 25.0f + config.camDistance - 0.16f;
        lerpFactorDistance = 4.0f;
        // Without this floor a ball with no horizontal speed gets a factor of 0, which sends
        // FollowTargets to its slow swing instead of the eased turn.
        const float floor = horizontalFollow == CameraHorizontalFollowMode::slow ? 0.2f : 0.0f;
        lerpFactorAngleHorizontal = Math::Clamp((v.x * v.x + v.z * v.z) * 0.5f, floor, 5.0f);
        lerpFactorAngleVertical = std::min(s + 0.1f, 2.0f);
        // A ball waiting still in its initial state has almost no speed to drive the turning, so
        // both angles get a brisk fixed factor.
        if (s < 0.01f && ball && ball->initState) lerpFactorAngleHorizontal = lerpFactorAngleVertical = 5.0f;
    }

    if (inAirView) {
        // The vertical speed, up to 10, drives the easing, so the camera calms down towards the
        // peak. At 5 the distance factor is 3 while rising and 1.5 while falling.
        const float e = std::abs(Math::Clamp(v.y, -10.0f, 10.0f));
        distance = s * 0.08f + config.camDistance * 1.5f;
        if (inAirViewAscending) {
            angleVertical = config.camAngleVertical;
            lerpFactorDistance = e / 10.0f * 6.0f;
            lerpFactorHeight = e / 10.0f;
        } else {
            // The height chosen at lift-off holds while rising; after the peak it heads back to 0.
            height = 0.0f;
            angleVertical = config.camAngleVertical - 0.75f * p;
            lerpFactorAngleVertical = Math::Clamp(e * 0.7f, 0.0f, 2.0f);
            lerpFactorDistance = e / 20.0f * 6.0f;
            lerpFactorHeight = e / 20.0f;
        }
    }

    // These names must match the ones the CustomBehaviour methods set. The gate shot changes only
    // the distance and its factor.
    if (customBehaviour == "gateopen") {
        lerpFactorDistance = 6.0f;
        distance = customDistance;
    } else if (customBehaviour == "ballreset") {
        // The spawn point is read again each frame, so the shot follows it if it moves. A factor
        // of 100 closes the whole gap once dt times `acceleration` reaches 0.01.
        if (customTarget) targetPosition = customTarget->GetTransform().Position();
        angleHorizontal = customAngleHorizontal;
        angleVertical = customAngleVertical;
        distance = customDistance;
        lerpFactorTargetPosition = lerpFactorAngleHorizontal = lerpFactorAngleVertical = lerpFactorDistance = 100.0f;
    }

    if (lerpUpdate) {
        FollowTargets(dt);
    } else {
        ApplyTargetValues();
    }
    UpdateCamera();
}

void OrbitCamera::FollowTargets(float dt) {
    // The share of a gap closed this frame: dt 0.02 with rate 5 and full acceleration closes a
    // tenth. The clamp keeps a long frame from overshooting.
    const auto k = [&](float rate) { return Math::Clamp01(dt * rate * acceleration); };
    // Shifts the current yaw by a turn to take the short way round: from 350 to 10 it becomes -10,
    // so the gap is 20 degrees instead of -340.
    if (std::abs(currentAngleHorizontal - angleHorizontal) > 180.0f) {
        currentAngleHorizontal += currentAngleHorizontal < angleHorizontal ? 360.0f : -360.0f;
    }
    currentTargetPosition += (targetPosition - currentTargetPosition) * k(lerpFactorTargetPosition);

    const float gap = angleHorizontal - currentAngleHorizontal;
    if (lerpFactorAngleHorizontal > 0.0f) {
        // Limited per frame, so a sharp turn of the ball can't whip the view round.
        currentAngleHorizontal +=
            Math::Clamp(gap * k(lerpFactorAngleHorizontal), -horizontalStepLimit, horizontalStepLimit);
    } else {
        // The lateral view's slow swing: never past the target.
        const float step = std::abs(gap) < slowTurnRate ? dt * gap : dt * slowTurnRate * Math::Sign(gap);
        // Below 30 degrees the turning speed equals the gap, above that it is a flat 30 a second,
        // and the two meet at 30 without a jump. At dt 0.02 a gap of 60 turns by 0.6 and a gap of
        // 10 by 0.2. `acceleration` plays no part here.
        if (std::abs(step) < std::abs(gap)) currentAngleHorizontal += step;
    }
    currentAngleVertical = Gap(currentAngleVertical, angleVertical, k(lerpFactorAngleVertical));
    currentDistance = Gap(currentDistance, distance, k(lerpFactorDistance));
    currentHeight = Gap(currentHeight, height, k(lerpFactorHeight));
    // Except for "fly", this replaces the eased position from above: the camera stays locked to
    // its target, and only angles, distance and height lag behind.
    if (customBehaviour != "fly") currentTargetPosition = targetPosition;
    // Raised after use, so the first frame after a reset to 0 closes no gap through k. Full easing
    // returns after one second of game time.
    acceleration = std::min(acceleration + dt, 1.0f);
}

void OrbitCamera::EaseTimeScale() const {
    const float scale = Engine::Time::TimeScale();
    // Measured in real time, because the slowed game time would stretch the limit. From a scale of
    // 1, the first slowed frame gives 1 - 0.9 x 0.2 = 0.82.
    const bool slowing = Engine::Time::RealtimeSinceStartup() - timeStart < timeLimit;
    const float goal = slowing ? lateralSlowMotion : 1.0f;
    Engine::Time::SetTimeScale(scale + (goal - scale) * (slowing ? lateralEaseIn : lateralEaseOut));
}

// --- Views.

void OrbitCamera::OnBallLiftOff() {
    // Lift-offs with little upward speed, such as small bumps, keep the ordinary view.
    if (!inAirView && TargetVerticalVelocity() > 1.0f) SwitchToAirView();
}

void OrbitCamera::SwitchToAirView() {
    // The lateral view has precedence, and a second lift-off must not restart an air view.
    if (lateralView || inAirView) return;
    const float u = Math::Clamp(TargetVerticalVelocity(), -12.0f, 12.0f) / 12.0f;
    lerpFactorHeight = 1.0f;
    angleVertical = Config().camAngleVertical;
    inAirView = inAirViewAscending = true;
    distance = Config().camDistance * (1.0f + 25.0f * u * u);
    // The faster the ball rises, the lower the camera's height, down to -5. At a vertical speed of
    // 2, u is 1/6 and the height -3; from about 3.3 upwards it is -5. A falling ball gives 0.
    height = Math::Clamp(-18.0f * u, -5.0f, 0.0f);
}

void OrbitCamera::OnBallInAirPeaked() {
    if (inAirView) inAirViewAscending = false;
}

void OrbitCamera::OnBallLanded() {
    if (inAirView) EndAirView();
}

// The custom shots call this as well, since the air view's block in Follow would otherwise go on
// setting distance and pitch.
void OrbitCamera::EndAirView() {
    inAirView = false;
    height = 0.0f;
    lerpFactorHeight = 1.0f;
}

void OrbitCamera::OnBallReset() {
    // Drops a slow or fixed view that a view trigger may have set.
    horizontalFollow = CameraHorizontalFollowMode::normal;
}

void OrbitCamera::SwitchToLateralView() {
    // The share of a top speed of 18 sets the whole effect. At speed 9 the camera is 3 further
    // away and 1.5 lower, and the slow motion lasts 1.5 seconds; a ball at rest gets none.
    const float w = std::min(TargetSpeed(), 18.0f) / 18.0f;
    // A negative factor selects the slow swing in FollowTargets. It lasts because Follow leaves
    // this factor alone during the lateral view.
    lerpFactorAngleHorizontal = -1.0f;
    acceleration = 0.0f;
    angleVertical = Config().camAngleVertical;
    lerpFactorDistance = 18.0f;
    lerpFactorHeight = 6.0f;
    distance = 6.0f * w + Config().camDistance;
    height = -3.0f * w;
    lateralView = true;
    timeStart = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    timeLimit = 3.0f * w;
}

// May be called with the view off; the time scale is then left as it is.
void OrbitCamera::EndLateralView() {
    // The slow motion eases out only while the view is on, so ending the view ends it at once.
    if (lateralView) Engine::Time::SetTimeScale(1.0f);
    lateralView = false;
    height = 0.0f;
}

void OrbitCamera::SetForGameStart() {
    const float yaw = Angle(Math::forward, targetDirection);
    angleHorizontal = targetDirection.x < 0.0f ? 360.0f - yaw : yaw;
    // Starts at distance 1.5 with no easing speed, so that the camera then moves gently to the
    // distance Follow asks for. The transform itself changes with the next UpdateCamera.
    acceleration = 0.0f;
    customBehaviour.clear();
    distance = 1.5f;
    height = 0.0f;
    angleVertical = Config().camAngleVertical;
    ApplyTargetValues();
}

// --- Custom shots.

void OrbitCamera::CustomBehaviourWatchSpawnPoint() {
    EndAirView();
    customBehaviour = "watchspawnpoint";
    customTarget = SpawnPointOld::GetGameObject();
    // Without a spawn point the shot looks along the world's forward, from the last target
    // position.
    const Vector3 f = customTarget ? customTarget->GetTransform().Forward() : Math::forward;
    customAngleHorizontal = Yaw(f);
    customAngleVertical = Config().camAngleVertical;
    customDistance = Config().camDistance + 2.0f;
    if (customTarget) targetPosition = customTarget->GetTransform().Position();
    angleHorizontal = customAngleHorizontal;
    angleVertical = customAngleVertical;
    distance = customDistance;
    height = 0.0f;
    // The current values have to be set before UpdateCamera reads them; together the two calls
    // make an immediate cut.
    ApplyTargetValues();
    UpdateCamera();
}

// Sets up the same shot as the spawn point view, but leaves the placing to Follow, whose
// "ballreset" block holds it until the shot is ended.
void OrbitCamera::CustomBehaviourOnBallResetStart() {
    EndAirView();
    customBehaviour = "ballreset";
    customTarget = SpawnPointOld::GetGameObject();
    const Vector3 f = customTarget ? customTarget->GetTransform().Forward() : Math::forward;
    const float yaw = Angle(Math::forward, f);
    customAngleHorizontal = f.x < 0.0f ? 360.0f - yaw : yaw;
    customAngleVertical = Config().camAngleVertical;
    customDistance = Config().camDistance + 2.0f;
    if (customTarget) targetPosition = customTarget->GetTransform().Position();
    angleHorizontal = customAngleHorizontal;
    angleVertical = customAngleVertical;
    distance = customDistance;
    height = 0.0f;
    ApplyTargetValues();
}

void OrbitCamera::CustomBehaviourGateOpenStart(const Engine::Transform& gate) {
    EndAirView();
    customBehaviour = "gateopen";
    customAngleHorizontal = gate.EulerAngles().y;
    // Setting both heights drops an offset left by another view at once instead of easing it out.
    height = currentHeight = 0.0f;
    customDistance = 6.0f;
    acceleration = 0.3f;
    customAngleVertical = Config().camAngleVertical;
    const auto ball = BallBehaviour::GetInstance();
    customBallInitPos = ball ? ball->GetTransform().Position() : Math::zero;
    const Vector3 toGate = gate.Position() - customBallInitPos;
    // Above 90 degrees the ball stands on the side the gate faces, so the yaw is turned round to
    // run from the ball towards the gate: a gate yaw of 90 becomes 270. Vectors of nearly no
    // length have no usable angle and leave the yaw as it is.
    if (glm::length(toGate) * glm::length(gate.Forward()) >= 1e-15f && Math::Angle(toGate, gate.Forward()) > 90.0f) {
        customAngleHorizontal += 180.0f;
    }
}

void OrbitCamera::CustomBehaviourGateOpenEnd() {
    // Ends only its own shot, so a late call can't break off another one that has taken over.
    if (customBehaviour != "gateopen") return;
    ResetCustomValues();
    acceleration = 0.0f;
}

void OrbitCamera::CustomBehaviourOnBallResetEnd() {
    // The delayed end may arrive after another shot has begun, and then does nothing.
    if (customBehaviour != "ballreset") return;
    ResetCustomValues();
    acceleration = 0.0f;
}

// Nothing here cancels the wait, so the method has to cope with whatever state it finds when it
// runs.
Engine::Routine OrbitCamera::CallAfter(float delay, void (OrbitCamera::*method)()) {
    co_await Engine::Seconds(delay);
    (this->*method)();
}

void OrbitCamera::CustomBehaviourOnBallResetStartDelayed(float delay) {
    StartRoutine(CallAfter(delay, &OrbitCamera::CustomBehaviourOnBallResetStart));
}

void OrbitCamera::CustomBehaviourOnBallResetEndDelayed(float delay) {
    StartRoutine(CallAfter(delay, &OrbitCamera::CustomBehaviourOnBallResetEnd));
}

// Ends any shot, whatever its name. 0 lets the easing build up from a standstill, 1 starts it at
// full rate.
void OrbitCamera::CustomBehaviourEndAll(float useAcceleration) {
    ResetCustomValues();
    acceleration = useAcceleration;
}

void OrbitCamera::ResetCustomValues() {
    // The empty name is what makes Follow turn back to the ball.
    customBehaviour.clear();
    customAngleHorizontal = customAngleVertical = customDistance = customHeight = 0.0f;
    customTargetDirection = Math::forward;
    customTarget = {};
    customBallInitPos = Math::zero;
}

void OrbitCamera::UpdateCurrentValues() {
    ApplyTargetValues();
}

// Closes the gaps in one step, without easing. The transform moves only when UpdateCamera runs.
void OrbitCamera::ApplyTargetValues() {
    currentTargetPosition = targetPosition;
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
    currentHeight = height;
}

// Leaves the targets as they are, so a following eased frame starts from the custom values and
// heads back to them.
void OrbitCamera::ApplyCustomValues() {
    currentTargetPosition = customTarget ? customTarget->GetTransform().Position() : targetPosition;
    currentAngleHorizontal = customAngleHorizontal;
    currentAngleVertical = customAngleVertical;
    currentDistance = customDistance;
    currentHeight = customHeight;
}

// Outside the lateral view Follow sets the angle and distance factors anew each frame, so there
// the lasting effect is on the position and height.
void OrbitCamera::SetDefaultLerpFactors() {
    lerpFactorTargetPosition = lerpFactorAngleHorizontal = lerpFactorAngleVertical = lerpFactorDistance =
        lerpFactorHeight = 6.0f;
}

// --- Shake, triggers, freezing.

void OrbitCamera::Shake(float shakeDuration, float shakeMagnitude) {
    // A shake during another is dropped: two routines would share one flag and write the same
    // position.
    if (shaking) return;
    shaking = true;
    StartRoutine(ShakeCo(shakeDuration, shakeMagnitude));
}

Engine::Routine OrbitCamera::ShakeCo(float duration, float magnitude) {
    float elapsed = 0.0f;
    const auto airborne = [] {
        const auto ball = BallBehaviour::GetInstance();
        return ball && ball->isAirborne;
    };
    // Time running out, a ball in the air and a cleared flag all lead to the reset below. A
    // duration of 0 never enters the loop, so it is never divided by.
    while (elapsed < duration && !airborne() && shaking) {
        elapsed += Engine::Time::DeltaTime();
        // Full strength for three quarters of the time, then down to nothing.
        const float f = 1.0f - Math::Clamp01(elapsed / duration * 4.0f - 3.0f);
        // The random values are mapped from 0..1 to -1..1, so each offset stays within magnitude x
        // f. With 0.875 of the duration gone, f is 0.5.
        if (camera) {
            camera->GetTransform().SetLocalPosition({(2.0f * shakeRandom.Value() - 1.0f) * magnitude * f,
                                                     (2.0f * shakeRandom.Value() - 1.0f) * magnitude * f, 0.0f});
        }
        co_await Engine::NextFrame();
    }
    shaking = false;
    // Takes away the last offset, which would otherwise stay as a crooked view.
    if (camera) camera->GetTransform().SetLocalPosition(Math::zero);
}

void OrbitCamera::OnCameraViewTriggerEnter(CameraHorizontalFollowMode viewType, const Engine::Transform& trigger) {
    horizontalFollow = viewType;
    if (viewType != CameraHorizontalFollowMode::fix) return;
    customTargetDirection = trigger.Forward();
    const auto ball = BallBehaviour::GetInstance();
    const Vector3 fromTrigger = (ball ? ball->GetTransform().Position() : Math::zero) - trigger.Position();
    // A ball on the side the trigger faces turns the direction round, so that it leads from the
    // ball's side through the trigger. Without a ball the world's origin is used instead.
    if (Angle(customTargetDirection, fromTrigger) < 90.0f) customTargetDirection = -customTargetDirection;
}

void OrbitCamera::OnCameraViewTriggerExit(CameraHorizontalFollowMode /*viewType*/,
                                          const Engine::Transform& /*trigger*/) {
    // Any exit goes back to the normal follow; the mode before the trigger is not remembered.
    horizontalFollow = CameraHorizontalFollowMode::normal;
}

void OrbitCamera::OnGameFreeze() {
    // A running shake sees the cleared flag at its next step and puts the camera back, while
    // `freezed` stops Follow.
    shaking = false;
    freezed = true;
}

Engine::Routine OrbitCamera::RenderOnce() {
    // Waits for the end of the frame, when LateUpdate has already placed the camera.
    co_await Engine::EndOfFrame();
    Engine::Log::Info("RenderOnce");
    if (camera) camera->Render();
}

}  // namespace Vessa::OldBall
