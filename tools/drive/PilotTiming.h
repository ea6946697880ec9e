#pragma once

// How the pilot times its way past the obstacles that sweep across its line.

#include "engine/core/Math.h"

namespace Drive {

/// Whether a thumb should hold the ball back here, for something ahead to get out of its way.
bool ShouldHoldBack(const Vector3& ball, const Vector3& heading);
/// The same for the obstacles that wear the level's skins.
bool SkinablesInTheWay(const Vector3& ball, const Vector3& heading);
/// How fast what the ball rides on is going, so that holding back there means keeping pace with it.
Vector3 CarrierVelocity(const Vector3& ball);

}  // namespace Drive
