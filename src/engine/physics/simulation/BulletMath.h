#pragma once

/// Conversions between our vectors and Bullet's. The formulas of both hold in either handedness, so nothing is
/// mirrored.

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace Engine::Simulation {

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btVector3 Splat(float value) {
    return {value, value, value};
}

}  // namespace Engine::Simulation
