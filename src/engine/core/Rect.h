/*
 * Describes a rectangle along the axes by four numbers, from which the far corner, the centre and
 * the containment test are worked out.
 */
#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A rectangle given by its lower left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect Between(const Vector2& min, const Vector2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    [[nodiscard]] Vector2 Min() const { return {x, y}; }
    [[nodiscard]] Vector2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] Vector2 Size() const { return {width, height}; }
    [[nodiscard]] Vector2 Center() const { return Min() + Size() * 0.5f; }
    [[nodiscard]] bool Contains(const Vector2& point) const {
        // Half-open: a point on the left or lower edge is inside, one on the right or upper edge
        // is not, and zero width contains nothing.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
