#pragma once

// Builds a round tube along a backbone, as thick as the backbone is wide.

#include "gameplay/geometry/TubeExtruder.h"

namespace Vessa::BBCurve {

class GeneratorPipe final : public TubeExtruder {
public:
    /// Seen from `farther` times as far off as the game's camera, it leaves out more rings (`DrawnRingsFrom`).
    GeneratedMesh GenerateRendererMesh(int outsideResolution, const Backbone& backbone, Engine::Mesh& mesh,
                                       float farther = 1.0f) const;
    GeneratedMesh GenerateColliderMesh(int outsideResolution, const Backbone& backbone, Engine::Mesh& mesh) const;

private:
    static std::vector<Point2D> Ring(int pointsCount, float startDegrees);
};

}  // namespace Vessa::BBCurve
