#pragma once

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace TelvaneX {

/// A vector as the log shows it: "(1.00, 2.50)".
inline std::string VectorText(const Vector2& vector) {
    return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y);
}

inline std::string VectorText(const Vector3& vector, int decimals = 2) {
    return fmt::format("({0:.{3}f}, {1:.{3}f}, {2:.{3}f})", vector.x, vector.y, vector.z, decimals);
}

}  // namespace TelvaneX
