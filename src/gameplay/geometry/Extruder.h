#pragma once

// Sweeps a profile along a backbone. A generator derives from it to say how profile points are placed and how ends are
// closed.

#include "gameplay/geometry/Backbone.h"
#include "gameplay/geometry/LevelEditorConfig.h"
#include "gameplay/geometry/generators/GeneratorCommon.h"

namespace Vessa::BBCurve {

/// What happens at one end of a piece.
struct EndFades {
    bool marginLeft = false;  // the margin tapers away
    bool marginRight = false;
    bool bottom = false;  // a lid closes the end

    bool Any() const { return marginLeft || marginRight || bottom; }
};

struct ExtrusionSettings {
    float widthRezolution = LevelEditorConfig::widthRezolution;
    float lengthRezolution = LevelEditorConfig::lengthRezolution;
    Triangulation triangulation = Triangulation::None;
    EndFades fadeRear{};   // the backbone's start
    EndFades fadeFront{};  // and its end
    Connection connection{};
};

class Extruder {
public:
    virtual ~Extruder() = default;

    /// An invalid backbone gives an empty mesh. With `sparing`, a drawn mesh lays its rings only where the path bends,
    /// twists, widens or fades out of the tolerance between the rings kept, instead of at every node.
    GeneratedMesh GenerateMesh(const Backbone& backbone, const Slice2D& shape, Engine::Mesh& mesh,
                               const GeneratorCommon::RingTolerance* sparing = nullptr) const;

    ExtrusionSettings settings;

protected:
    /// One end of the piece, to be closed.
    struct Lid {
        const BackboneNode& node;
        const Edge2D& profile;  // the profile's first edge
        const Edge3D& rim;      // and that edge at this end
        float facing;           // along the path: -1 at the rear, +1 at the front
        float textureSense;

        Vector3 Normal() const { return node.Forward() * facing; }
        /// Takes the corners as they go round on a rear lid.
        void AddTriangle(EditableMesh& editMesh, int a, int b, int c) const;
    };

    virtual Vector3 TransformPoint2D(const Point2D& point, const BackboneNode& node) const = 0;
    virtual Point2D ApplyFade(const Point2D& point, const BackboneNode& node) const;
    virtual void CreateLid(const Lid& lid, EditableMesh& editMesh) const = 0;

private:
    Strip GenerateStrip(const Edge2D& edge2D, const std::vector<BackboneNode>& nodes) const;
    Edge3D GenerateEdge3D(const Edge2D& edge2D, const BackboneNode& node) const;
};

}  // namespace Vessa::BBCurve
