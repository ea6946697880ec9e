#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Vessa {
class Level;
}
class SBCamera;

/// One thrown ball of the skee-ball table. It reports the wheel slice that it lands in, once, and goes.
class SBBall final : public Engine::Component {
public:
    using OnSBBallHitWheel = Engine::Event<int>;
    static inline OnSBBallHitWheel OnHitWheel;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::SphereCollider> theCollider;
    Engine::Ref<Engine::Rigidbody> theRigidbody;
    bool firedEvent = false;

private:
    void Update() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};

/// Holds the table's camera.
class SBCamera final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Camera> theCamera;
};

/// The skee-ball table: a press on the lower part of the screen picks a ball up where the finger points on the ground,
/// a drag carries it, and letting go or crossing the throw line throws it. Three taps at the top middle of the screen
/// open a menu that tunes the throw.
class SBGame final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    [[nodiscard]] SBBall& NewBall();
    /// Where a ball of radius 0.5 rests on the ground under a screen point; false, with zero, where none is hit.
    bool GetProjectedPosition(const Vector2& screenPosition, Vector3& position);
    [[nodiscard]] Vector3 CalculateForce() const;
    [[nodiscard]] static bool IsTapPositionInTheZone(const Vector2& tapPosition);
    void CheckSectretGesture();
    /// Takes the level's terrain: the first piece is the platform, the second the ramp.
    void OnLevelLoaded(Engine::SceneObject& levelRoot);

    Engine::Ref<SBCamera> sbCamera;
    Engine::Ref<SBBall> ballPrefab;
    bool hideRamp = true;
    Engine::Ref<Engine::SceneObject> screenLimitMarker;
    float screenYLimit = 0;
    Engine::Ref<SBBall> currentBall;
    Engine::Ref<Vessa::Level> level;
    Engine::Ref<Engine::SceneObject> terrainPlatform;
    Engine::Ref<Engine::SceneObject> terrainRamp;
    int lastPositionsCount = 0;
    std::deque<Vector3> lastPositions;
    bool resetVelocity = false;
    int forcePower = 0;
    int powerAdd = 1;
    bool useSecretGestureForMenu = false;
    bool showMenu = false;
    bool clickStartedInTheZone = false;
    int consecutiveValidTaps = 0;
    int consecutiveValidTapsNeeded = 3;
    Vector3 prevBallPosition{};

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGui() override;
    void OnLevelInit(Vessa::Level& loaded);

    // What the finger did since the last physics step; a quick tap may begin and end between two.
    struct Pointer {
        bool held = false;
        bool pressed = false;
        bool released = false;
        Vector2 position{};
    } pointer;
};
