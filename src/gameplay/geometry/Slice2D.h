#pragma once

// A profile: the polylines that a generator sweeps along a path. Its x is right, its y up.

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Vessa::BBCurve {

/// How u runs across a strip. Its v runs along it: in metres, or in strip widths for the stretched and fixed mappings.
enum class UVMapping {
    None,
    Tiled,
    LengthwiseStreched,
    LengthwiseLeft,
    LengthwiseRight,
    LengthwiseCenter,
    VirtualCentered,
    FixedU,
};

namespace EdgeTags {
inline constexpr std::string_view loop = "loop";  // closes the strip into a ring
inline constexpr std::string_view top = "top";
inline constexpr std::string_view bottom = "bottom";
inline constexpr std::string_view marginLeft = "margin left";
inline constexpr std::string_view marginRight = "margin right";
}  // namespace EdgeTags

struct Point2D {
    Vector2 relativePosition{0.0f};  // in path widths
    Vector2 offsetPosition{0.0f};    // in metres, added after that
    Vector2 normal2D{0.0f};
    Vector2 fixedUV{0.0f};
};

struct Edge2D {
    std::string_view tag{};
    int subMeshIndex = 0;
    UVMapping uvMapping = UVMapping::None;
    Vector2 uvScale{1.0f};
    int virtualCenterIndex = -1;   // a point that only marks the middle of the texture
    bool reverseMirroing = false;  // u stays as it is when the texture runs backwards
    std::vector<Point2D> points{};
};

struct Slice2D {
    int subMeshCount = 1;
    std::vector<Edge2D> edges{};
};

}  // namespace Vessa::BBCurve
