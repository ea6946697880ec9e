#pragma once

// A piece that is extruded along a backbone. Its surfaces are its two ends and its top.

#include "foundation/math/Alignment.h"
#include "gameplay/authoring/items/terrain/LevelPiece.h"
#include "gameplay/geometry/Extruder.h"

namespace Vessa {

class BackbonePiece : public LevelPiece {
public:
    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 3; }
    /// A piece whose backbone has never been valid has no surfaces: it answers the zero point, in no space.
    OrientedPoint GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) override;

    BBCurve::Backbone backbone;
    TelvaneX::HorizontalAlign backboneHAlign = TelvaneX::HorizontalAlign::Center;
    TelvaneX::VerticalAlign backboneVAlign = TelvaneX::VerticalAlign::Center;
    BBCurve::ExtrusionSettings extrusion;
    bool editorShowBackbone = false;
    bool editorWarningInvalidBackbone = false;

protected:
    /// `logName` heads the piece's messages.
    BackbonePiece(const Kind& kind, std::string_view logName) : LevelPiece(kind), logName(logName) {}

    void RefreshShape() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    BBCurve::ExtrusionSettings RendererSettings(const BBCurve::Connection& connection) const;
    BBCurve::ExtrusionSettings ColliderSettings() const;

private:
    /// `across` runs from 0 at the piece's left side to 1 at its right.
    Vector3 PointAcross(const BBCurve::BackboneNode& node, float across) const;

    std::string_view logName;
    std::vector<BBCurve::BackboneNode> colliderNodes;
};

}  // namespace Vessa
