#pragma once

#include "gameplay/obstacles/movers/MoverPath.h"
#include "gameplay/obstacles/movers/MovingObject.h"

namespace Engine {
class Rigidbody;
}

namespace Vessa {

/// Base of the obstacles whose kinematic body travels a path there and back, or over again, on their schedule:
/// moving platforms and saw blades.
class PathFollower : public MovingObject {
public:
    void Describe(Engine::Fields& fields) override;

    /// Where a move's linear progress puts it along its path: eased, and from the far end on a backward move.
    float PathProgress(float currentT, int currentDirection) const;

    Engine::Ref<Engine::Collider> theCollider;
    MoverPath route;

protected:
    /// The body that it moves; kinds name theirs in their own way.
    virtual Engine::Rigidbody* Body() const = 0;

    void OnLevelInit() override;
    void OnLevelEnablePhysics(bool state) override;
    void UpdateObject(float currentT, int currentDirection) override;
};

}  // namespace Vessa
