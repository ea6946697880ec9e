#pragma once

#include "engine/core/Ref.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {
class PhysicalOpponent;
namespace Shared {
class VessaTarget;
}

namespace AI {

class AIInputProcessorML;
class MLEnvironmentControllerAbstract;

/// How a race environment drives one of its agents.
class MLSphereAgentInterface {
public:
    virtual ~MLSphereAgentInterface() = default;

    [[nodiscard]] virtual bool DidReachFinish() const = 0;
    /// The race level is loaded and its data is in the environment.
    virtual void OnEnvironmentReady() = 0;
    /// Back to the start place, ready for a new race.
    virtual void Reset() = 0;
    /// Back on the course after a fall.
    virtual void Respawn() = 0;
    virtual void SetCurrentSpawnPoint(const OrientedPoint& spawnPoint, bool IsPlayerSpawnPoint) = 0;
    virtual void SetStartSpawnPoint(const OrientedPoint& spawnPoint) = 0;
    virtual void DestroyAgent() = 0;

    [[nodiscard]] virtual Engine::Ref<Shared::VessaTarget> GetVessaTarget() const = 0;
    virtual void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) = 0;
    [[nodiscard]] virtual Engine::Ref<AIInputProcessorML> GetInputProcessor() const = 0;
    virtual void SetInputProcessor(Engine::Ref<AIInputProcessorML> processor) = 0;
    [[nodiscard]] virtual Engine::Ref<PhysicalOpponent> GetPhysicalOpponent() const = 0;
    virtual void SetPhysicalOpponent(Engine::Ref<PhysicalOpponent> opponent) = 0;
    [[nodiscard]] virtual Engine::Ref<MLEnvironmentControllerAbstract> GetEnvironmentController() const = 0;
    virtual void SetEnvironmentController(Engine::Ref<MLEnvironmentControllerAbstract> environment) = 0;
    [[nodiscard]] virtual bool IsMockAgent() const = 0;
};

}  // namespace AI
}  // namespace Vessa
