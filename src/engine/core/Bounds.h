#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace Engine {

/// A box along the axes. It starts empty, so that the first point it takes in defines it.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(const Vector3& center, const Vector3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    [[nodiscard]] bool IsEmpty() const { return min.x > max.x; }
    [[nodiscard]] Vector3 Center() const { return IsEmpty() ? Math::zero : (min + max) * 0.5f; }
    [[nodiscard]] Vector3 Size() const { return IsEmpty() ? Math::zero : max - min; }
    [[nodiscard]] Vector3 Extents() const { return Size() * 0.5f; }
    [[nodiscard]] bool Contains(const Vector3& point) const { return Intersects({point, point}); }
    [[nodiscard]] bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Encapsulate(const Vector3& point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest box that holds this one after `matrix` has moved it.
    [[nodiscard]] Bounds Transformed(const Matrix4& matrix) const {
        if (IsEmpty()) return {};
        const Vector3 size = Size();
        return Around(
            Math::MultiplyPoint(matrix, Center()),
            Vector3(glm::abs(matrix[0]) * size.x + glm::abs(matrix[1]) * size.y + glm::abs(matrix[2]) * size.z));
    }
};

}  // namespace Engine
