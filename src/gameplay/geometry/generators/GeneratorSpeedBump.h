#pragma once

// The mesh of a speed bump: a long low hump across the road whose cross-section is a segment of a circle, with sloped,
// rounded ends. x runs along it, z up from its base, which lies on the plane z = 0; it is centred on the origin.

#include "gameplay/geometry/MeshStats.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

struct GeneratorSpeedBump {
    /// Every triangle goes to the first; the second stays empty.
    static constexpr int submeshCount = 2;

    MeshStats GenerateMesh(Engine::Mesh& mesh) const;
    /// The angle, in degrees, of the arc from below the base over the crown and back.
    float ArcAngle() const;

    float length = 4.0f;   // tip to tip
    float height = 0.25f;  // of the crown
    float radius = 0.5f;   // of the cross-section's circle
    int rezolution = 10;   // steps along the arc
    float buried = 0.02f;  // how far below the base the arc goes on

private:
    void Generate(EditableMesh& mesh) const;
};

}  // namespace Vessa::BBCurve
