#pragma once

#include <vector>

#include "devtools/prototypes/oldball/OldUtils.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {
class Rigidbody;
class SphereCollider;
class LineRenderer;
}  // namespace Engine

namespace Vessa::OldBall {

/// The old prototype's ball, on the object "TheBall" beside its body and sphere collider. Swipes push and turn it,
/// by different rules on the ground, on slippery ground and in the air; it sees its lift-offs, peaks, landings and
/// fatal falls, and goes back to the spawn point on a reset.
class BallBehaviour final : public Engine::Component {
public:
    using BallEventHandler = Engine::Event<>;

    /// The object "TheBall"'s; none when it is missing.
    static Engine::Ref<BallBehaviour> GetInstance();

    static BallEventHandler& BallResetEvent();
    static BallEventHandler& BallResumedEvent();
    static BallEventHandler& BallFirstMoveEvent();
    static BallEventHandler& BallWillDieEvent();
    static BallEventHandler& BallLiftOffEvent();
    static BallEventHandler& BallInAirPeakedEvent();
    static BallEventHandler& BallLandedEvent();
    static void FireBallReset() { BallResetEvent()(); }
    static void FireBallResumed() { BallResumedEvent()(); }
    static void FireBallFirstMove() { BallFirstMoveEvent()(); }
    static void FireBallWillDie() { BallWillDieEvent()(); }
    static void FireBallLiftOff() { BallLiftOffEvent()(); }
    static void FireBallInAirPeaked() { BallInAirPeakedEvent()(); }
    static void FireBallLanded() { BallLandedEvent()(); }

    void Describe(Engine::Fields& fields) override;

    void StopMovement();
    void ResumeMovement();
    /// Parks the ball at the spawn point, and lets it go after `resumeDelay` seconds of game time.
    void Reset(float resumeDelay);
    void SetToSpawnPoint();
    /// Far out of every level.
    void SetToNeutralPosition();

    void OneTouchBegin(Vector3 touchPosition);
    void OneTouchMove(Vector3 touchPosition);
    void OneTouchEnd(Vector3 touchPosition);

    void OnGameFreeze() { processTouch = false; }
    void OnGameUnfreeze() { processTouch = true; }
    void LevelEndAnimationFinished();

    struct RecordData {
        Vector3 position;
        Quaternion rotation;
        Vector3 velocity;
        Vector3 angularVelocity;
        bool touch = false;
        Vector3 touchPosition;
        UtilsOld::TouchState touchState = UtilsOld::TouchState::touchNone;
    };
    /// Clears the touch flag of the record.
    RecordData GetRecordData();
    /// Poses the body, kinematic; the velocities are only stored.
    void SetManualData(const Vector3& position_, const Quaternion& rotation_, const Vector3& velocity_,
                       const Vector3& angularVelocity_);
    [[nodiscard]] Vector3 GetRigidbodyPosition() const;
    void SetRigidbodyPosition(const Vector3& newPosition);

    void AutoBrake();
    void Freeze();
    /// Arrow keys; nothing calls it in the prototype.
    void HandleKeyboard();

    /// The world direction, on a plane that faces the camera as the ground would, of a swipe from the screen's middle.
    [[nodiscard]] Vector3 getDirectionForTouchOffset(const Vector3& touchOffset) const;

    [[nodiscard]] Engine::Rigidbody& Body() const { return *rigidbody; }
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Collider>>& CurrentContacts() const { return currentContacts; }

    Engine::LayerMask obstaclesLayers;
    Engine::LayerMask terrainLayers;
    Engine::LayerMask noVerticalCameraLayers;
    Engine::Ref<Engine::SceneObject> auxGO;

    bool isActive = true;
    bool initState = true;
    bool processTouch = false;
    Vector3 heading = Math::forward;
    Vector3 velocity{0.0f};
    float velocityMagnitude = 0.0f;
    Vector3 angularVelocity{0.0f};
    float angularVelocityMagnitude = 0.0f;
    bool isGrounded = false;
    bool isOnSlippery = false;
    bool isAirborne = false;
    int inAir = 0;
    int airborneFrameLimit = 5;
    int airborneDirection = 1;
    bool freeFallStarted = false;
    bool dying = false;
    float freeFallStartY = -9999.0f;
    float fps = 60.0f;
    float screenTouchMultiplier = 1.0f;
    float screenTouchLimit = 1000.0f;
    bool autoBraking = false;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

    void CheckFall();
    void MeasureFrameRate();
    void SenseGround();
    void SteerByTouch();
    [[nodiscard]] Vector3 ShapedGroundForce(float s, const Vector3& dir, float rawDelta) const;
    [[nodiscard]] float ForwardFactor() const;
    void UpdateCameraLock();
    void TakeBodyState();
    void DropDebugLines();
    Engine::Routine ResumeAfter(float delay);

    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::SphereCollider> theCollider;
    std::vector<Engine::Ref<Engine::Collider>> currentContacts;
    std::vector<Engine::Ref<Engine::SceneObject>> noVerticalContacts;
    Vector3 previousPosition{0.0f};

    float fpsUpdateInterval = 0.5f;  // s
    float fpsAccum = 0.0f;
    int fpsFrames = 0;
    float fpsTimeleft = 0.5f;

    bool fingerOnScreen = false;
    bool touchBegan = false;
    bool haveCurrentValues = false;
    bool havePrevValues = false;
    Vector3 currentTouchStartPosition{0.0f};
    Vector3 currentTouchPosition{0.0f};
    Vector3 prevTouchPosition{0.0f};

    bool recordTouch = false;
    Vector3 recordTouchPosition{0.0f};
    UtilsOld::TouchState recordTouchState = UtilsOld::TouchState::touchNone;

    float autoBrakeLerp = 0.0f;
    float autoBrakeSpeedTarget = 0.0f;

    float keyboardForwardForcePower = 0.0f;
    float keyboardBackwardForcePower = 0.0f;
    float keyboardForwardForcePowerMax = 80.0f;
    float keyboardBackwardForcePowerMax = 80.0f;

    std::vector<Engine::Ref<Engine::SceneObject>> listOfLineRenderers;
    Engine::RoutineHandle resuming;
};

}  // namespace Vessa::OldBall
