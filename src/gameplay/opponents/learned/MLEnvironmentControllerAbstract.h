/*
 * Stands between a learned agent and the race that runs it, so that the agent depends on this
 * interface and not on the concrete race. The agent asks for guide points, spawnpoints and the
 * player's progress, and reports back through the OnSphereAgent calls. A race must implement the
 * pure virtual operations, while the others have a body here and are overridden where the race
 * supports them. The lowest height, the level's length and the mock player's events are state kept
 * in this class.
 */
#pragma once

#include <climits>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/level/PointsPath.h"
#include "gameplay/level/Space.h"

namespace Vessa {
namespace Shared {
class VessaTarget;
}

namespace AI {

class MLSphereAgentFollowRaceV1;
class MLSphereAgentInterface;

/// What a learned agent may ask of the race it is in, and how it reports its finish, spawnpoints and falls. The
/// operations that a race does not answer log an error and give neutral values.
class MLEnvironmentControllerAbstract : public Engine::Component {
public:
    using MockPlayerReacheSpawnpoint = Engine::Event<Engine::Collider&>;
    using MockPlayerReacheFinish = Engine::Event<>;

    virtual void ResetEnvironment() = 0;
    virtual OrientedPoint GetSpawnPointByIndex(int index) = 0;
    virtual OrientedPoint GetSpawnpointByZ(float z, Space space) = 0;
    // This overload returns the index, while the next one writes a path and a point index instead.
    // A derived class that declares one of them hides the other from calls made through its own
    // type, unless it declares both or adds a using declaration.
    virtual int GetNextPointPositionAndDirection(const Vector3& targetPosition, Vector3& position, Vector3& direction,
                                                 bool& isOnGround, bool isFollowingPlayer) = 0;
    virtual void GetNextPointPositionAndDirection(const Vector3& targetPosition, Vector3& position, Vector3& direction,
                                                  bool& isOnGround, int& pathIndex, int& pointIndex,
                                                  bool isFollowingPlayer);
    virtual void GetNextGroundedPointPositionAndDirection(const Vector3& targetPosition, Vector3& position,
                                                          Vector3& direction, int& pathIndex, int& pointIndex,
                                                          int skipForward);
    virtual void OnSphereAgentFinished(Shared::VessaTarget& vessaTarget, bool isMockAgent);
    virtual void OnSphereAgentSpawnpointReached(Shared::VessaTarget& vessaTarget, Engine::Collider& spawnPointCollider,
                                                bool isMockPlayer, MLSphereAgentFollowRaceV1* agent);
    virtual void OnSphereAgentFall(MLSphereAgentInterface& agent);
    virtual int GetNextPlayerIndex() = 0;
    virtual Vector3 GetNextPlayerPosition() = 0;
    // Reads 0 until a value is set, as does the level's length below; nothing in this class works
    // them out.
    [[nodiscard]] virtual float GetLowestYInLevel() const { return lowestYInLevelValue; }
    virtual void SetLowestYInLevel(float value) { lowestYInLevelValue = value; }
    [[nodiscard]] virtual float GetLervelZLength() const { return levelZLengthValue; }
    virtual void SetLervelZLength(float value) { levelZLengthValue = value; }
    // Not const, like the other queries, so an implementation may update its own records while it
    // answers.
    virtual int GetSpawnpointIndex(Engine::Collider& collider, bool isPlayer) = 0;
    virtual PointsPaths GetCameraPaths();
    /// The two events of the training scene's mock player.
    virtual MockPlayerReacheSpawnpoint& OnMockPlayerReachedSpawnpoint() { return mockPlayerReachedSpawnpoint; }
    virtual MockPlayerReacheFinish& OnMockPlayerReacheFinish() { return mockPlayerReachedFinish; }

protected:
    static void VirtualMethodCalled();

private:
    float lowestYInLevelValue = 0.0f;
    float levelZLengthValue = 0.0f;
    // Private, so a derived class reaches these events through the virtual accessors above.
    MockPlayerReacheSpawnpoint mockPlayerReachedSpawnpoint;
    MockPlayerReacheFinish mockPlayerReachedFinish;
};

}  // namespace AI
}  // namespace Vessa
