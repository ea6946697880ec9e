#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Passes on what enters its object's trigger.
class CinematicCameraTrigger final : public Engine::Component {
public:
    Engine::Action<Engine::Collider&> TriggerEnter;

    void OnTriggerEnter(Engine::Collider& other) override { TriggerEnter(other); }
};

/// A shot placed in a level. When the player's ball enters its trigger, its own camera takes over from the game camera
/// and glides to where the level put it.
class CinematicCamera final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void OnEntered(Engine::Collider& other);

    float moveDuration = 1.0f;  // s
    Engine::Ease moveEase = Engine::Ease::InOutSine;
    float rotateDuration = 1.0f;  // s
    Engine::Ease rotateEase = Engine::Ease::InOutSine;
    /// By default, the first of each among its children.
    Engine::Ref<Engine::Collider> theCollider;
    Engine::Ref<Engine::Camera> theCamera;

    Vector3 camPosition;
    Quaternion camRotation;
    Engine::Tween glide;
};
