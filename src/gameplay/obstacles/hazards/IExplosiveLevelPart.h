#pragma once

#include "engine/core/Math.h"

/// A course object that the ball can set off.
class IExplosiveLevelPart {
public:
    virtual ~IExplosiveLevelPart() = default;

    virtual void Explode() = 0;
    [[nodiscard]] virtual Vector3 GetExplosionPosition() const = 0;
    [[nodiscard]] virtual float GetExplosionRadius() const = 0;
};
