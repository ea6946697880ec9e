#include "gameplay/geometry/generators/GeneratorHalfPipe.h"

#include <algorithm>

namespace Vessa::BBCurve {

GeneratedMesh GeneratorHalfPipe::GenerateRendererMesh(int outsideResolution, const Backbone& backbone,
                                                      Engine::Mesh& mesh, float farther) const {
    const GeneratorCommon::RingTolerance sparing = GeneratorCommon::DrawnRingsFrom(farther);
    return GenerateMesh(backbone, RendererSliceOf(Wall(outsideResolution), uvScale), mesh, &sparing);
}

GeneratedMesh GeneratorHalfPipe::GenerateColliderMesh(int outsideResolution, const Backbone& backbone,
                                                      Engine::Mesh& mesh) const {
    return GenerateMesh(backbone, ColliderSliceOf(Wall(outsideResolution)), mesh);
}

/// Round the outside from the right rim to the left, back along the inside, and across the right rim.
std::vector<Point2D> GeneratorHalfPipe::Wall(int pointsCount) const {
    // An arc of no steps has no angle to put its points at; it is taken as one step, straight from rim to rim.
    pointsCount = std::max(pointsCount, 1);
    const auto onArc = [&](int step) {
        return OnCircle(180.0f + arcAngle * (static_cast<float>(step) / static_cast<float>(pointsCount) - 0.5f));
    };
    std::vector<Point2D> points;
    for (int step = 0; step <= pointsCount; ++step) {
        Point2D& outer = points.emplace_back(onArc(step));
        outer.offsetPosition = outer.relativePosition * height;
    }
    for (int step = pointsCount; step >= 0; --step) {
        Point2D& inner = points.emplace_back(onArc(step));
        inner.normal2D = -inner.normal2D;
    }
    points.push_back(points.front());
    return points;
}

void GeneratorHalfPipe::CreateLid(const Lid& lid, EditableMesh& editMesh) const {
    const auto addTriangle = [&](size_t a, size_t b, size_t c) {
        const int first = AddLidVertex(lid, a, editMesh);
        const int second = AddLidVertex(lid, b, editMesh);
        lid.AddTriangle(editMesh, first, second, AddLidVertex(lid, c, editMesh));
    };
    const size_t count = lid.profile.points.size();
    for (size_t outer = 1; outer < count / 2; ++outer) {
        const size_t inner = count - 2 - outer;
        addTriangle(outer - 1, outer, inner);
        addTriangle(inner + 1, outer - 1, inner);
    }
}

}  // namespace Vessa::BBCurve
