#pragma once

// Builds a round tube along a backbone, as thick as the backbone is wide.

#include "gameplay/geometry/TubeExtruder.h"

namespace Vessa::BBCurve {

class GeneratorPipe final : public TubeExtruder {
public:
    GeneratedMesh GenerateRendererMesh(int outsideResolution, const Backbone& backbone, Engine::Mesh& mesh) const;
    GeneratedMesh GenerateColliderMesh(int outsideResolution, const Backbone& backbone, Engine::Mesh& mesh) const;

private:
    static std::vector<Point2D> Ring(int pointsCount, float startDegrees);
};

}  // namespace Vessa::BBCurve
