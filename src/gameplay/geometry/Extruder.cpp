/*
 * Sweeps each edge of a profile along the sampled nodes of a backbone and writes the resulting
 * strips, plus lids on the ends that ask for them, into a mesh. The nodes become rings of points,
 * the rings are textured, optionally thinned out, and then added to the mesh. Derived classes
 * supply the placing of points and the building of lids. Lids come last because they use the end
 * slices held in the result.
 */
#include "gameplay/geometry/Extruder.h"

#include "gameplay/geometry/EditableMesh.h"

namespace Vessa::BBCurve {
namespace {

// An end with any fade asks for an extra node one fade length in, so that there is a ring where
// the fade begins.
float ExtraNodeDistance(EndFades fades) {
    return fades.Any() ? LevelEditorConfig::terrainFadeLength : Backbone::noExtraNode;
}

}  // namespace

GeneratedMesh Extruder::GenerateMesh(const Backbone& backbone, const Slice2D& shape, Engine::Mesh& mesh,
                                     const GeneratorCommon::RingTolerance* sparing) const {
    const auto nodes = backbone.GetNodes(settings.lengthRezolution, ExtraNodeDistance(settings.fadeRear),
                                         ExtraNodeDistance(settings.fadeFront));
    EditableMesh editMesh(shape.subMeshCount);
    GeneratedMesh result;
    // Reads the first edge of both the profile and the end slice, so a profile that gets a lid
    // needs at least one edge.
    const auto close = [&](const BackboneNode& node, const Slice3D& slice, float facing) {
        const Edge3D& rim = slice.edges.front();
        const int sense = settings.connection.inverseConnect ? -rim.textureDirection : rim.textureDirection;
        CreateLid({node, shape.edges.front(), rim, facing, static_cast<float>(sense)}, editMesh);
    };
    if (!nodes.empty()) {
        std::vector<Strip> strips;
        for (const Edge2D& edge : shape.edges) {
            strips.push_back(GenerateStrip(edge, nodes));
            // Texturing must precede the thinning below, because the advancements stored in the
            // rings are the distances between neighbouring nodes, not between the rings kept.
            GeneratorCommon::TextureStrip(strips.back(), edge, settings.connection, strips.size() - 1);
        }
        if (sparing) {
            std::vector<float> distances;
            for (const BackboneNode& node : nodes) distances.push_back(node.distanceTo0);
            // One decision covers all strips, so neighbouring strips keep the same rings and still
            // meet along their shared borders.
            const std::vector<bool> needed = GeneratorCommon::RingsNeeded(strips, distances, *sparing);
            for (Strip& strip : strips) {
                Strip kept;
                for (size_t i = 0; i < strip.size(); ++i) {
                    if (needed[i]) kept.push_back(std::move(strip[i]));
                }
                strip = std::move(kept);
            }
        }
        for (Strip& strip : strips) {
            GeneratorCommon::AddTexturedStrip(editMesh, std::move(strip), result, settings.triangulation,
                                              settings.widthRezolution);
        }
        if (settings.fadeRear.bottom) {
            close(nodes.front(), result.slice0, -1.0f);
        }
        if (settings.fadeFront.bottom) {
            close(nodes.back(), result.slice1, 1.0f);
        }
    }
    result.stats = editMesh.ExportTo(mesh);
    return result;
}

// The front lid is seen from the opposite side to the rear one, so swapping two corners reverses
// its winding. Lids go into submesh 0.
void Extruder::Lid::AddTriangle(EditableMesh& editMesh, int a, int b, int c) const {
    if (facing > 0.0f) {
        std::swap(a, b);
    }
    editMesh.AddTriangle(a, b, c, 0);
}

Point2D Extruder::ApplyFade(const Point2D& point, const BackboneNode&) const {
    return point;
}

// Each gap is stored on both of its rings. With nodes at 0, 1 and 1.5 m, the middle ring gets 1
// forward and 0.5 backwards; the outer sides of the end rings keep their defaults.
Strip Extruder::GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& nodes) const {
    Strip strip;
    strip.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        strip.push_back(GenerateEdge3D(edge2D, nodes[i]));
        if (i > 0) {
            strip[i].advancementForward = strip[i - 1].advancementBackwards =
                nodes[i].distanceTo0 - nodes[i - 1].distanceTo0;
        }
    }
    return strip;
}

Edge3D Extruder::GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& node) const {
    Edge3D edge(edge2D);
    edge.points.reserve(edge2D.points.size());
    for (const Point2D& point : edge2D.points) {
        const Vector3 position = TransformPoint2D(ApplyFade(point, node), node);
        edge.AddPoint(position, node.TransformDirection({point.normal2D, 0.0f})).fixedUV = point.fixedUV;
    }
    // The centre point is measured from and then removed, in that order, since erasing it
    // invalidates the iterator. Lengthwise positions 0, 2 and 5 with centre index 1 leave two
    // points, at -2 and 3 centrewise.
    if (edge2D.virtualCenterIndex >= 0) {
        const auto center = edge.points.begin() + edge2D.virtualCenterIndex;
        for (Point3D& point : edge.points) {
            point.centerwisePosition = point.lengthwisePosition - center->lengthwisePosition;
        }
        edge.points.erase(center);
    }
    return edge;
}

}  // namespace Vessa::BBCurve
