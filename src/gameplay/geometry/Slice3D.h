#pragma once

// A cross-section: a profile placed at one frame of a path. It is also the joint that the next piece continues.

#include "gameplay/geometry/Slice2D.h"

namespace Vessa::BBCurve {

struct Point3D {
    Vector3 position{0.0f};
    Vector3 normal{0.0f};
    Vector2 uv{0.0f};
    Vector2 fixedUV{0.0f};
    float lengthwisePosition = 0.0f;  // along the edge, from its first point
    float centerwisePosition = 0.0f;  // and from its virtual centre
};

struct Edge3D {
    explicit Edge3D(const Edge2D& edge2D) : tag(edge2D.tag), subMeshIndex(edge2D.subMeshIndex) {}

    /// Appends a point, and measures the edge up to it.
    Point3D& AddPoint(Vector3 position, Vector3 normal) {
        if (!points.empty()) {
            length += glm::distance(points.back().position, position);
        }
        return points.emplace_back(Point3D{.position = position, .normal = normal, .lengthwisePosition = length});
    }

    std::string_view tag;
    int subMeshIndex;
    float advancementForward = 0.0f;    // along the strip, from the edge before
    float advancementBackwards = 0.0f;  // and to the edge after
    float length = 0.0f;
    int textureDirection = 1;  // the sense in which v runs along the strip
    std::vector<Point3D> points;
};

/// One profile edge at consecutive frames.
using Strip = std::vector<Edge3D>;

struct Slice3D {
    std::vector<Edge3D> edges;
};

}  // namespace Vessa::BBCurve
