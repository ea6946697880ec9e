#pragma once

// Turns strips into textured triangles, for every generator that sweeps a profile.

#include <span>
#include <vector>

#include "gameplay/geometry/MeshStats.h"
#include "gameplay/geometry/Slice3D.h"

namespace Engine {
class Mesh;
}

namespace Vessa {
class EditableMesh;
}

namespace Vessa::BBCurve {

/// How the quads of a strip are split: as they are, or subdivided across and then in two or in four.
enum class Triangulation { None, ZigZag, XCross };

/// How a piece continues the texture of the piece that it is attached to.
struct Connection {
    const Slice3D* connectSlice = nullptr;
    bool stripAdvanceForward = true;
    bool inverseConnect = false;
    float connectDisplacement = 0.0f;  // sideways, in metres
};

/// What a sweep hands back: its size, and its first and last cross-section.
struct GeneratedMesh {
    MeshStats stats{};
    Slice3D slice0{};
    Slice3D slice1{};
};

namespace GeneratorCommon {

void CalculateStripUVs(Strip& strip, const Edge2D& edge2D, const Edge3D* connectEdge, bool advanceForward,
                       bool inverseConnect, float connectDisplacement);
void AddStripToMesh(EditableMesh& editMesh, const Strip& strip, Triangulation triangulation, float rezolution);

/// Textures the strip of the profile's edge of that index, continuing the texture of the connection's edge.
void TextureStrip(Strip& strip, const Edge2D& edge2D, const Connection& connection, size_t edgeIndex);
/// Adds a textured strip to the mesh and keeps its two ends in `result`.
void AddTexturedStrip(EditableMesh& editMesh, Strip strip, GeneratedMesh& result,
                      Triangulation triangulation = Triangulation::None, float rezolution = 1.0f);
/// Textures the strip of a profile's next edge, adds it to the mesh and keeps its two ends in `result`.
void AddStrip(EditableMesh& editMesh, Strip strip, const Edge2D& edge2D, const Connection& connection,
              GeneratedMesh& result, Triangulation triangulation = Triangulation::None, float rezolution = 1.0f);

/// How far a ring's points may stray from where its two neighbours would put them, for the ring to be left out.
struct RingTolerance {
    float distance = 0.0f;  // m
    float normal = 0.0f;    // the normals' difference, as vectors
    float uv = 0.0f;
};

/// What a drawn sweep may leave out: under a pixel of a 960-high screen at 2 m from the game's camera (its 68 degrees
/// put 3 mm in a pixel there, 5.6 mm at 4 m, behind the ball), and a normal turned by half a degree.
inline constexpr RingTolerance drawnRings{.distance = 0.003f, .normal = 0.008f, .uv = 0.002f};
/// What a drawn sweep seen from `farther` times as far off as the game's camera may leave out: as much more of its
/// points' and texture's places, and of its normals' turn up to about three degrees, as the light on a bend shows
/// finer steps than its outline does.
RingTolerance DrawnRingsFrom(float farther);

/// Which rings of the strips, all laid on the same frames at these distances along the path, a drawn mesh needs: the
/// two ends, and those that the rings on either side would not put within the tolerance, in every strip alike, so that
/// strips that meet keep meeting without cracks.
std::vector<bool> RingsNeeded(std::span<const Strip> strips, std::span<const float> distances,
                              const RingTolerance& tolerance);

/// `segments` + 1 evenly spaced points; at least the two ends.
std::vector<Vector3> Split(Vector3 v0, Vector3 v1, int segments);

}  // namespace GeneratorCommon
}  // namespace Vessa::BBCurve
