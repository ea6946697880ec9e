/*
 * Turns touch drags into forces on a ball and eases a camera in behind it. Each frame Update adds
 * the first touch's movement to inputContainer; the next physics step empties it through
 * ConsumeInput, which turns it to the camera's view, and ForceFor scales and caps the result. The
 * same step stores the heading and speed that GameCamera::Follow reads later. The ball and the
 * camera thus refer to each other, and both cope with a missing partner.
 */
#include "devtools/prototypes/dragball/GameBall.h"

#include "engine/core/Format.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"

namespace RovoTest {

REGISTER_COMPONENT(GameBall);
REGISTER_COMPONENT(GameBallOld);
REGISTER_COMPONENT(GameCamera);

namespace {

constexpr float maxForce = 500;

}  // namespace

void DragBallBase::Describe(Engine::Fields& fields) {
    fields("gameCamera", gameCamera)("rigidBody", rigidBody)("heading", heading);
}

void DragBallBase::Awake() {
    // The engine's physics step is already 1/60 s and its window never waits for the display's refresh; the frame
    // rate is held to the step.
    Engine::Application::Current().targetFrameRate = 60;
}

void DragBallBase::Update() {
    const auto touches = Engine::Input::Touches();
    if (touches.empty()) return;
    const Engine::Touch& touch = touches.front();
    // Both positions start at the new touch, so the jump from where the last finger left the
    // screen does not count as a drag.
    if (touch.phase == Engine::TouchPhase::Began) prevMousePos = currMousePos = touch.position;
    if (!touch.IsOver()) {
        currMousePos = touch.position;
        inputContainer += currMousePos - prevMousePos;
        prevMousePos = currMousePos;
    }
}

Vector3 DragBallBase::ConsumeInput() {
    // A drag too short to use stays in the container and adds up with the following frames.
    if (glm::dot(inputContainer, inputContainer) <= 1e-4f) return Vector3{0};
    const Vector3 push = ScreenToWorld(inputContainer);
    inputContainer = Vector2{0};
    return push;
}

Vector3 DragBallBase::GetDirectionForTouchOffset(const Vector3& touchOffset) const {
    // The angle from straight up has no sign, so the side comes from x: a drag to the right gives
    // 90 degrees, one to the left -90. A drag up then pushes along the camera's level forward, and
    // one down pushes towards the camera.
    float angle = glm::length(touchOffset) > 0 ? Math::Angle(touchOffset, Math::up) : 0;
    if (touchOffset.x < 0) angle = -angle;
    Vector3 forward = Math::forward;
    if (gameCamera && gameCamera->theCamera) forward = gameCamera->theCamera->GetTransform().Forward();
    forward.y = 0;
    return Math::Euler(0, angle, 0) * forward;
}

Vector3 DragBallBase::ScreenToWorld(const Vector2& offset) const {
    Vector3 direction = GetDirectionForTouchOffset({offset.x, offset.y, 0});
    direction.y = 0;
    // Flattening the view shortened the direction by the camera's tilt, so it is brought to length
    // 1 before it takes the length of the drag. A camera looking straight down leaves no direction
    // and gives no push.
    const float length = glm::length(direction);
    if (length <= 1e-5f) return Vector3{0};
    return direction / length * glm::length(offset);
}

Vector3 DragBallBase::ForceFor(const Vector3& push) {
    // A push of 60 gives a force of 300; from 100 on the force stays at 500.
    const Vector3 force = push * 5.0f;
    const float length = glm::length(force);
    return length > maxForce ? force / length * maxForce : force;
}

void DragBallBase::FixedUpdate() {
    if (!rigidBody) return;
    velocity = rigidBody->Velocity();
    angularVelocity = rigidBody->AngularVelocity();
    velocityMagnitude = glm::length(velocity);
    // Below this speed the last heading stays, so a resting ball does not swing the camera about,
    // and nothing is divided by zero.
    if (velocityMagnitude > 0.001f) heading = velocity / velocityMagnitude;
    const Vector3 push = ConsumeInput();
    if (glm::dot(push, push) > 1e-4f) {
        // Counts the steps that pushed, not all steps.
        ++fixedUpdateCounter;
        rigidBody->AddForce(ForceFor(push), Engine::ForceMode::Force);
    }
}

void DragBallBase::OnGui() {
    using namespace Engine;
    const Vector2 screen = Screen::Size();
    Gui::SetFontSize(50);
    const Vector3 position = GetTransform().Position();
    Gui::Label({0.02f * screen.x, 0.4f * screen.y, 0.9f * screen.x, 0.2f * screen.y},
               fmt::format("Ball Position: ({:.6f}, {:.6f}, {:.6f})", position.x, position.y, position.z),
               {.color = Color::black});
}

void GameBall::Describe(Engine::Fields& fields) {
    DragBallBase::Describe(fields);
    // The scene stores the shadow copy, so it must take over the current list before the field is
    // handed on. Awake copies it back the other way.
    _forces.OnBeforeSerialize();
    fields("_forces", _forces);
}

void GameBall::Awake() {
    DragBallBase::Awake();
    _forces.OnAfterDeserialize();
}

void GameBallOld::Describe(Engine::Fields& fields) {
    DragBallBase::Describe(fields);
    fields("_forces", _forces);
}

void GameCamera::Describe(Engine::Fields& fields) {
    fields("gameBall", gameBall)("theCamera", theCamera)("theCameraOrto", theCameraOrto)(
        "angleHorizontal", angleHorizontal)("angleVertical", angleVertical)("distance", distance)("height", height);
}

void GameCamera::Start() {
    // Starting at the goal keeps the first frames from easing in from zero.
    if (gameBall) currentTargetPosition = gameBall->GetTransform().Position();
    currentAngleHorizontal = angleHorizontal;
    currentAngleVertical = angleVertical;
    currentDistance = distance;
}

void GameCamera::Follow(float seconds) {
    if (!gameBall) return;
    const Vector3 heading = gameBall->heading;
    const float fromForward = Math::Angle(Math::forward, heading);
    // The angle is unsigned, so headings to the left take the rest of the circle: (-1, 0, 0) gives
    // 270.
    angleHorizontal = heading.x < 0 ? 360 - fromForward : fromForward;
    angleVertical = 25;
    const float speed = gameBall->velocityMagnitude;
    distance = speed * 0.01f + 8;
    // Takes the short way round: from 350 to a goal of 10 the current angle becomes -10 and turns
    // 20 degrees instead of 340.
    if (std::abs(currentAngleHorizontal - angleHorizontal) > 180) {
        currentAngleHorizontal += currentAngleHorizontal < angleHorizontal ? 360.0f : -360.0f;
    }
    // At 1/60 s this covers a tenth of the remaining way. The clamp stops a long frame at the
    // goal, which the unclamped lerp would overshoot.
    const float ease = std::clamp(seconds * 6, 0.0f, 1.0f);
    currentTargetPosition = Math::LerpUnclamped(currentTargetPosition, gameBall->GetTransform().Position(), ease);
    currentAngleVertical = Math::LerpUnclamped(currentAngleVertical, angleVertical, ease);
    // The turn also scales with the ball's speed, so the camera hardly swings round behind a slow
    // ball.
    currentAngleHorizontal =
        Math::LerpUnclamped(currentAngleHorizontal, angleHorizontal, std::clamp(seconds * speed * 0.5f, 0.0f, 1.0f));
    currentDistance = Math::LerpUnclamped(currentDistance, distance, std::clamp(seconds * 4, 0.0f, 1.0f));
    const Quaternion rotation = Math::Euler(currentAngleVertical, currentAngleHorizontal, 0);
    GetTransform().SetPosition(currentTargetPosition + rotation * Vector3{0, 1, -currentDistance});
    GetTransform().SetRotation(rotation);
}

}  // namespace RovoTest
