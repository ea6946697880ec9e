#pragma once

// Builds a trough along a backbone: a thick arc, open at the top, whose inside is as wide as the backbone.

#include "gameplay/geometry/TubeExtruder.h"

namespace Vessa::BBCurve {

class GeneratorHalfPipe final : public TubeExtruder {
public:
    /// Seen from `farther` times as far off as the game's camera, it leaves out more rings (`DrawnRingsFrom`).
    GeneratedMesh GenerateRendererMesh(int outsideResolution, const Backbone& backbone, Engine::Mesh& mesh,
                                       float farther = 1.0f) const;
    GeneratedMesh GenerateColliderMesh(int outsideResolution, const Backbone& backbone, Engine::Mesh& mesh) const;

    float arcAngle = 180.0f;  // degrees
    float height = 1.0f;      // twice the wall's thickness
    float uvScale = defaultUVScale;

private:
    std::vector<Point2D> Wall(int pointsCount) const;
    void CreateLid(const Lid& lid, EditableMesh& editMesh) const override;
};

}  // namespace Vessa::BBCurve
