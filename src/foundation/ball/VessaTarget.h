#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/ball/JetpackActivationType.h"
#include "foundation/ball/PhysicsMode.h"
#include "foundation/math/OrientedPoint.h"

class PlayerProgress;

namespace Engine {
class Camera;
}

namespace Vessa {
class PhysicalGhost;
class PowerBomb;
}  // namespace Vessa

namespace Vessa::Shared {

/// What a ball is doing. Its physics writes this; the camera, the visible ball, the sounds and the race rules read it.
/// Units are metres, seconds and radians.
class VessaTarget final : public Engine::Component {
public:
    enum class StatesAir { GROUND, AIR_ASCENDING, AIR_DESCENDING };
    enum class GroundType { TERRAIN, PIPE };

    /// Only what a scene that shows balls without their physics sets: where a ball stands and its player's name.
    void Describe(Engine::Fields& fields) override;

    /// Negative, zero or positive as `x` is behind, level with or ahead of `y`. A missing ball is behind all others.
    static int CompareStartToFinishProgress(const VessaTarget* x, const VessaTarget* y);

    PhysicsMode currentPhysicsMode = PhysicsMode::normal;

    // Motion
    Vector3 position;
    /// Identity until the ball first writes it: an all-zero quaternion is no rotation, and a transform made from it
    /// collapses the ball.
    Quaternion rotation;
    Vector3 velocity;
    float velocityMagnitude = 0.0f;
    float velocityHorizontalSqrMagnitude = 0.0f;
    Vector3 angularVelocity;
    /// Against the moving body that it rests on.
    Vector3 relativeVelocity;
    float relativeVelocityMagnitude = 0.0f;
    /// The direction of travel; kept while the ball is almost still.
    Vector3 heading;
    /// 1 when the heading follows the velocity, -1 when it points against it.
    int headingDirection = 0;
    float sqrDistanceFromPlayer = 0.0f;

    // Ground and air
    Vector3 groundNormal;
    GroundType groundType = GroundType::TERRAIN;
    StatesAir stateAir = StatesAir::GROUND;
    bool isJumping = false;
    bool isOnMovingObject = false;
    bool isOnSlippery = false;

    // Jetpack
    bool usingJetPack = false;
    float jetpackChargeTimeLeft = 0.5f;
    float jetpackChargeTotalTime = 0.5f;
    JetpackActivationType jetpackActivationType = JetpackActivationType::old;

    /// Where the last braking aimed. The finish cameras look there.
    OrientedPoint snapLocation;
    Vector3 autoPilotHeadingDirection;
    Engine::Ref<Engine::Transform> visualSphereTransform;

    // The player
    std::string playerName;
    int playerScore = 0;
    Engine::Ref<PowerBomb> powerBomb;
    float powerBombTime = 0.0f;
    bool isDead = false;
    Engine::Ref<PowerBomb> deadBomb;

    // Races
    OrientedPoint spawnPoint;
    Engine::Ref<PlayerProgress> playerProgress;
    bool inRace = false;
    float levelStartToFinishProgress = 0.0f;
    int inRacePosition = 0;
    bool inRaceFinished = false;
    /// -1 until it has finished.
    float inRaceFinishTime = -1.0f;

    // Development
    Engine::Ref<PhysicalGhost> debugPhysicalGhost;
    Engine::Ref<Engine::Camera> mainCamera;
};

}  // namespace Vessa::Shared
