#pragma once

// Builds the road: a slab whose top follows a backbone, with a margin along each side.

#include "foundation/math/Alignment.h"
#include "gameplay/geometry/Extruder.h"

namespace Vessa::BBCurve {

class GeneratorTerrain final : public Extruder {
public:
    /// The submeshes of every piece of terrain.
    enum Submesh { Sides, Margins, Top, Bottom, SubmeshCount };

    /// Seen from `farther` times as far off as the game's camera, it leaves out more rings (`DrawnRingsFrom`).
    GeneratedMesh GenerateRendererMesh(const Backbone& backbone, Engine::Mesh& mesh, float farther = 1.0f) const;
    GeneratedMesh GenerateColliderMesh(const Backbone& backbone, Engine::Mesh& mesh) const;

    /// Left wall, right wall, left margin, right margin, top and bottom. Relative x runs from -1 to 1.
    static Slice2D GetRendererSlice(float rimRadius = 0.0f);
    static Slice2D GetColliderSlice();

    TelvaneX::HorizontalAlign backboneAlign = TelvaneX::HorizontalAlign::Center;
    float rimRadius = 0.0f;  // rounds the margins over into the walls; the collider stays square

private:
    Vector3 TransformPoint2D(const Point2D& point, const BackboneNode& node) const override;
    Point2D ApplyFade(const Point2D& point, const BackboneNode& node) const override;
    void CreateLid(const Lid& lid, EditableMesh& editMesh) const override;
};

}  // namespace Vessa::BBCurve
