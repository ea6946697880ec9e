#pragma once

#include "engine/core/Math.h"

class IExplosiveLevelPart;

namespace Vessa {

/// Throws every body that has a collider within `radius` of `origin` away from it, each body once, as an explosion
/// does: an acceleration of `power` at the origin that falls to nothing at the radius, lifted by `upwards`.
void Blast(const Vector3& origin, float power, float radius, float upwards);

/// The burst of fire and smoke of a blast that reaches that far.
void ShowExplosion(const Vector3& position, float radius);

/// What the ball sets off blows up, shows its burst and throws everything within its radius.
void SetOff(IExplosiveLevelPart& part);

}  // namespace Vessa
