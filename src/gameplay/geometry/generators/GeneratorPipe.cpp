#include "gameplay/geometry/generators/GeneratorPipe.h"

#include <algorithm>

namespace Vessa::BBCurve {

GeneratedMesh GeneratorPipe::GenerateRendererMesh(int outsideResolution, const Backbone& backbone, Engine::Mesh& mesh,
                                                  float farther) const {
    const GeneratorCommon::RingTolerance sparing = GeneratorCommon::DrawnRingsFrom(farther);
    return GenerateMesh(backbone, RendererSliceOf(Ring(outsideResolution, 0.0f)), mesh, &sparing);
}

GeneratedMesh GeneratorPipe::GenerateColliderMesh(int outsideResolution, const Backbone& backbone,
                                                  Engine::Mesh& mesh) const {
    return GenerateMesh(backbone, ColliderSliceOf(Ring(outsideResolution, 180.0f)), mesh);
}

std::vector<Point2D> GeneratorPipe::Ring(int pointsCount, float startDegrees) {
    // A ring of no steps has no angle to put its points at; it is taken as one step, a flat tube of no area.
    pointsCount = std::max(pointsCount, 1);
    std::vector<Point2D> points;
    for (int k = 0; k <= pointsCount; ++k) {
        points.push_back(
            OnCircle(startDegrees + 360.0f * static_cast<float>(k % pointsCount) / static_cast<float>(pointsCount)));
    }
    return points;
}

}  // namespace Vessa::BBCurve
