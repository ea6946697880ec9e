/*
 * Moves the visual to the ball's position in Update and turns it in FixedUpdate, both only while
 * Follows() holds. The rolling axis lives in lookVelocity, which outlasts a step, so the visual
 * keeps its last facing when the ball gives no new axis. The outer transform faces along that
 * axis, and rotationParent takes the spin.
 */
#include "devtools/prototypes/oldball/BallVisual.h"

#include "devtools/prototypes/oldball/BallBehaviour.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"

namespace Vessa::OldBall {
namespace {

struct TheVisual {
    Engine::Ref<BallVisual> instance;
    Engine::Ref<Engine::SceneObject> parentObject;
};

/// The turn that faces along `direction`, with the world's up as up.
Quaternion Facing(const Vector3& direction) {
    // A zero vector has no direction to face, so callers test the squared length first.
    return Math::LookRotation(Math::Normalized(direction), Math::up);
}

}  // namespace

REGISTER_COMPONENT(BallVisual);

Engine::Ref<BallVisual> BallVisual::GetInstance() {
    TheVisual& the = Engine::PerRun<TheVisual>();
    if (the.instance) return the.instance;
    the.parentObject = Engine::Scene::Find("BallVisual");
    if (!the.parentObject) {
        // A failed search is not remembered: the next call searches and warns again.
        Engine::Log::Warning("WTF : no instance found for BallVisual");
        return {};
    }
    the.instance = the.parentObject->GetComponent<BallVisual>();
    return the.instance;
}

void BallVisual::Describe(Engine::Fields& fields) {
    fields("isActive", isActive)("freezed", freezed)("rotationParent", rotationParent);
}

void BallVisual::Start() {
    ball = BallBehaviour::GetInstance();
}

void BallVisual::Hide() {
    if (rotationParent) rotationParent->Object().SetActive(false);
}

void BallVisual::Show() {
    if (rotationParent) rotationParent->Object().SetActive(true);
}

float BallVisual::Appear() {
    Show();
    // The recentring happens a frame later, after this call has returned.
    StartRoutine(AppearRoutine());
    return appearDuration;
}

Engine::Routine BallVisual::AppearRoutine() {
    co_await Engine::NextFrame();
    if (rotationParent) rotationParent->SetLocalPosition(Math::zero);
}

void BallVisual::OnObjectCollision(float /*collisionIntensity*/) {
    // Impacts show nothing yet.
}

bool BallVisual::Follows() const {
    return isActive && !freezed && ball;
}

void BallVisual::Update() {
    if (Follows()) GetTransform().SetPosition(ball->GetTransform().Position());
}

void BallVisual::FixedUpdate() {
    if (!Follows()) return;
    const Vector3 heading = ball->heading;
    const Vector3 angularVelocity = ball->angularVelocity;
    // A zero heading has no angle; taking 0 keeps it from counting as level, which is 90 degrees.
    const float a =
        Math::SqrLength(heading) > 0.0f ? Math::Angle(Math::up, heading) : 0.0f;  // degrees from straight up

    if (Math::SqrLength(angularVelocity) >= 1e-10f) lookVelocity = angularVelocity;
    // Nearly at rest, the axis comes from the heading instead and replaces the one set above. A
    // heading of (0, 0, 1) gives the axis (1, 0, 0).
    if (ball->velocityMagnitude < 0.001f) lookVelocity = glm::cross(heading, Math::down);
    lookVelocity.y = 0.0f;
    if (Math::SqrLength(lookVelocity) > 0.0f) {
        // A level heading turns the visual by a fixed share, however slow the ball.
        const float least = std::abs(90.0f - a) <= 1.0f ? 0.25f : 0.0f;
        // A speed of 0.3 gives a share of 0.09, and 0.5 or more gives 0.25. With a level heading
        // both bounds are 0.25, so the speed no longer matters.
        const float t = Math::Clamp(Math::SqrLength(ball->velocity), least, 0.25f);
        GetTransform().SetRotation(Math::Lerp(GetTransform().Rotation(), Facing(lookVelocity), t));
    }
    // The angular speed in rad/s, taken as degrees a step; the spin about the vertical does not count.
    Spin(std::sqrt(angularVelocity.x * angularVelocity.x + angularVelocity.z * angularVelocity.z));
    if (ball->initState) {
        // In the initial state the visual snaps to the heading at once, overriding the eased turn
        // above.
        lookVelocity = glm::cross(heading, Math::down);
        if (Math::SqrLength(lookVelocity) > 0.0f) GetTransform().SetRotation(Facing(lookVelocity));
    }
}

void BallVisual::SetPosition(const Vector3& pos) {
    GetTransform().SetPosition(pos);
}

void BallVisual::Spin(float degrees) {
    if (rotationParent)
        rotationParent->SetRotation(rotationParent->Rotation() * Math::AngleAxis(degrees, Math::forward));
}

void BallVisual::SetRotation(const Vector3& angularVelocity) {
    Spin(glm::length(angularVelocity));
}

void BallVisual::SetAspect(const Vector3& velocity, const Vector3& angularVelocity) {
    // A ball at 0.01 or slower keeps the last axis. Unlike FixedUpdate, this keeps the axis's
    // vertical part and turns by a fixed quarter on each call.
    if (Math::SqrLength(angularVelocity) > 0.0f && glm::length(velocity) > 0.01f) lookVelocity = angularVelocity;
    if (Math::SqrLength(lookVelocity) > 0.0f) {
        GetTransform().SetRotation(Math::Slerp(GetTransform().Rotation(), Facing(lookVelocity), 0.25f));
    }
    SetRotation(angularVelocity);
}

}  // namespace Vessa::OldBall
