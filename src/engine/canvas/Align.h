#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// One of the nine places in a rectangle.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The place as fractions of the rectangle, from its lower left.
constexpr Vector2 Fractions(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {static_cast<float>(column) / 2.0f, static_cast<float>(row) / 2.0f};
}

}  // namespace Engine
