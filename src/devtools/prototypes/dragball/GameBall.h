#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

// A minimal drag ball and its chase camera, apart from the rest of the game: drags push the ball along the camera's
// view, and the camera eases in behind the ball's heading.
namespace RovoTest {

class GameCamera;

/// What the two balls share: the gathered drag, the push it gives and the body's state at each step.
class DragBallBase : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The gathered drag as a push, which empties it; zero, keeping it, while it is shorter than 0.01 pixel.
    Vector3 ConsumeInput();
    [[nodiscard]] Vector3 ScreenToWorld(const Vector2& offset) const;
    [[nodiscard]] Vector3 GetDirectionForTouchOffset(const Vector3& touchOffset) const;
    /// The push of a physics step, at most 500 long.
    static Vector3 ForceFor(const Vector3& push);

    Engine::Ref<GameCamera> gameCamera;
    Engine::Ref<Engine::Rigidbody> rigidBody;
    Vector3 heading{0, 0, 1};
    Vector3 velocity{0};
    Vector3 angularVelocity{0};
    float velocityMagnitude = 0;
    Vector2 inputContainer{0};
    Vector2 currMousePos{0};
    Vector2 prevMousePos{0};
    int fixedUpdateCounter = 0;

protected:
    void Awake() override;
    void OnEnable() override { fixedUpdateCounter = 0; }

private:
    void Update() override;
    void FixedUpdate() override;
    void OnGui() override;
};

class GameBall final : public DragBallBase {
public:
    /// A list of vectors kept through a copy of it, as the scene stores it.
    struct Container {
        std::vector<Vector3> storage;
        std::vector<Vector3> _shadowStorage;

        void Describe(Engine::Fields& fields) { fields("_shadowStorage", _shadowStorage); }
        void OnBeforeSerialize() { _shadowStorage = storage; }
        void OnAfterDeserialize() { storage = _shadowStorage; }
    };

    void Describe(Engine::Fields& fields) override;

    Container _forces;

private:
    void Awake() override;
};

/// The earlier copy of the ball, whose pushes are a plain list.
class GameBallOld final : public DragBallBase {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<Vector3> _forces;

private:
    void OnDisable() override {}
};

class GameCamera final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<DragBallBase> gameBall;
    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Engine::Camera> theCameraOrto;
    float angleHorizontal = 25;  // degrees
    float angleVertical = 25;    // degrees
    float distance = 50;
    float height = 1;
    Vector3 currentTargetPosition{0};
    float currentAngleHorizontal = 0;
    float currentAngleVertical = 0;
    float currentDistance = 0;
    float currentHeight = 0;

    /// One frame of the chase after `seconds`.
    void Follow(float seconds);

private:
    void Start() override;
    void LateUpdate() override { Follow(Engine::Time::DeltaTime()); }
};

}  // namespace RovoTest
