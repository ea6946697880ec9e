#pragma once

#include "engine/scene/Component.h"

namespace Vessa::OldBall {

class BallBehaviour;

/// What the old ball looks like: an object of its own that follows the ball, lies with its z axis along the rolling
/// axis, and spins its inner part about it.
class BallVisual final : public Engine::Component {
public:
    /// The object "BallVisual"'s; logs a line when there is none.
    static Engine::Ref<BallVisual> GetInstance();

    void Describe(Engine::Fields& fields) override;

    void Hide();
    void Show();
    /// Shows the ball and brings its inner part back to the middle; returns how long that takes.
    float Appear();
    void OnGameFreeze() { freezed = true; }
    void OnGameUnfreeze() { freezed = false; }
    void OnObjectCollision(float collisionIntensity);

    void SetPosition(const Vector3& pos);
    void SetDirection(const Vector3& angularVelocity) { lookVelocity = angularVelocity; }
    /// Spins the inner part by |angularVelocity| degrees.
    void SetRotation(const Vector3& angularVelocity);
    void SetAspect(const Vector3& velocity, const Vector3& angularVelocity);

    [[nodiscard]] const Vector3& LookVelocity() const { return lookVelocity; }

    bool isActive = true;
    bool freezed = false;
    Engine::Ref<Engine::Transform> rotationParent;

private:
    static constexpr float appearDuration = 0.11f;  // s

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    [[nodiscard]] bool Follows() const;
    /// Turns the inner part on about its own z axis.
    void Spin(float degrees);
    Engine::Routine AppearRoutine();

    Vector3 lookVelocity{0.0f};
    Engine::Ref<BallBehaviour> ball;
};

}  // namespace Vessa::OldBall
