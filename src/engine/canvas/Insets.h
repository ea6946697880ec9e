#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Rect.h"

namespace Engine {

/// Distances inwards from the four edges of a rectangle. Written as one number, as [horizontal, vertical] or as
/// [left, top, right, bottom].
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }

    [[nodiscard]] Vector2 Sum() const { return {left + right, top + bottom}; }
    [[nodiscard]] Rect Inside(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
    }

    bool operator==(const Insets&) const = default;
};

template <>
struct FieldTraits<Insets> {
    static void Read(Insets& insets, const Json& json, const ReadContext& context);
    static Json Write(const Insets& insets);
};

}  // namespace Engine
