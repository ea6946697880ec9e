/*
 * Supplies the fallback bodies for the operations that a race may leave out. Each goes through
 * VirtualMethodCalled, which logs and returns, so the game runs on, and those with results then
 * fill them with neutral values.
 */
#include "gameplay/opponents/learned/MLEnvironmentControllerAbstract.h"

#include "engine/core/Log.h"

namespace Vessa::AI {

// The message is the same for each operation, so the log alone doesn't tell which one was called.
void MLEnvironmentControllerAbstract::VirtualMethodCalled() {
    Engine::Log::Error("Virtual method, should not be called!");
}

void MLEnvironmentControllerAbstract::GetNextPointPositionAndDirection(const Vector3& /*targetPosition*/,
                                                                       Vector3& position, Vector3& direction,
                                                                       bool& isOnGround, int& pathIndex,
                                                                       int& pointIndex, bool /*isFollowingPlayer*/) {
    VirtualMethodCalled();
    // The results are references to the caller's variables, so they are written even here;
    // otherwise the caller could go on with stale or unset values.
    position = direction = Math::zero;
    isOnGround = false;
    // 0 is also a valid index, so a caller can't tell this fallback from a real answer by the
    // indices.
    pathIndex = pointIndex = 0;
}

void MLEnvironmentControllerAbstract::GetNextGroundedPointPositionAndDirection(const Vector3& /*targetPosition*/,
                                                                               Vector3& position, Vector3& direction,
                                                                               int& pathIndex, int& pointIndex,
                                                                               int /*skipForward*/) {
    VirtualMethodCalled();
    position = direction = Math::zero;
    pathIndex = pointIndex = 0;
}

void MLEnvironmentControllerAbstract::OnSphereAgentFinished(Shared::VessaTarget& /*vessaTarget*/,
                                                            bool /*isMockAgent*/) {
    VirtualMethodCalled();
}

void MLEnvironmentControllerAbstract::OnSphereAgentSpawnpointReached(Shared::VessaTarget& /*vessaTarget*/,
                                                                     Engine::Collider& /*spawnPointCollider*/,
                                                                     bool /*isMockPlayer*/,
                                                                     MLSphereAgentFollowRaceV1* /*agent*/) {
    VirtualMethodCalled();
}

// Nothing is respawned here: a race that lets its agents fall must override this to bring them
// back.
void MLEnvironmentControllerAbstract::OnSphereAgentFall(MLSphereAgentInterface& /*agent*/) {
    VirtualMethodCalled();
}

PointsPaths MLEnvironmentControllerAbstract::GetCameraPaths() {
    VirtualMethodCalled();
    return {};
}

}  // namespace Vessa::AI
