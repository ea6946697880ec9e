#pragma once

// Rounding to 0..15 decimal places, with halves going to the even digit.

#include "engine/core/Math.h"

namespace TelvaneX {

inline namespace FloatExtensions {
inline float Round_(float number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(number * scale) / scale);
}
}  // namespace FloatExtensions

inline namespace Vector2Extensions {
inline Vector2 Round_(const Vector2& vector, int decimals) {
    return {TelvaneX::Round_(vector.x, decimals), TelvaneX::Round_(vector.y, decimals)};
}
}  // namespace Vector2Extensions

inline namespace Vector3Extensions {
inline Vector3 Round_(const Vector3& vector, int decimals) {
    return {TelvaneX::Round_(Vector2(vector), decimals), TelvaneX::Round_(vector.z, decimals)};
}
}  // namespace Vector3Extensions

}  // namespace TelvaneX
