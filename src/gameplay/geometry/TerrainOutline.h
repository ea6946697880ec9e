#pragma once

// The plan view of a short, symmetric piece of road, and the sweep of the road's profile along it.

#include "gameplay/geometry/generators/GeneratorCommon.h"

namespace Vessa::BBCurve {

/// The right half of the outline, from the joint at z = 0 onwards; the left half mirrors it.
class TerrainOutline {
public:
    struct Station {
        Vector2 position;  // x and z
        Vector2 normal;    // of the wall
        float advance;     // of the wall's texture, from the station before
    };

    /// Turns inwards round one corner, and is closed across its front.
    static TerrainOutline Cap(float width, float radius, int steps);
    /// Turns inwards round one corner, then forwards again round another.
    static TerrainOutline Shoulder(float widthIn, float widthOut, float radius, int steps);

    GeneratedMesh GenerateRenderer(Engine::Mesh& mesh, float rimRadius, const Connection& connection) const;
    GeneratedMesh GenerateCollider(Engine::Mesh& mesh) const;

    const std::vector<Station>& Stations() const { return stations; }

private:
    void AddOuterCorner(float halfWidth, float radius, int steps);
    void AddInnerCorner(float halfWidth, float radius, int steps);
    Strip GenerateStrip(const Edge2D& edge2D, bool isFace) const;

    std::vector<Station> stations;
    bool closed = false;
};

}  // namespace Vessa::BBCurve
