/*
 * Turns a backbone into a list of nodes and answers the piece's surface points from it.
 * RefreshShape replaces the list only when the backbone is valid, so a piece with a broken
 * backbone keeps its last good mesh and surfaces. The two settings methods derive what the drawn
 * mesh and the collider are extruded with from the one `extrusion`.
 */
#include "gameplay/authoring/items/terrain/BackbonePiece.h"

namespace Vessa {

using BBCurve::BackboneNode;

void BackbonePiece::Describe(Engine::Fields& fields) {
    LevelPiece::Describe(fields);
    fields("backbone", backbone)("backboneHAlign", backboneHAlign)("backboneVAlign", backboneVAlign);
    fields("meshLengthRezolution", extrusion.lengthRezolution)("meshWidthRezolution", extrusion.widthRezolution);
    fields("meshTriangulation", extrusion.triangulation)("editorShowBackbone", editorShowBackbone);
    fields("meshShrinkFrontMarginLeft", extrusion.fadeFront.marginLeft);
    fields("meshShrinkFrontMarginRight", extrusion.fadeFront.marginRight);
    fields("meshShrinkFrontBottom", extrusion.fadeFront.bottom);
    fields("meshShrinkRearMarginLeft", extrusion.fadeRear.marginLeft);
    fields("meshShrinkRearMarginRight", extrusion.fadeRear.marginRight);
    fields("meshShrinkRearBottom", extrusion.fadeRear.bottom);
}

void BackbonePiece::RefreshShape() {
    auto nodes = backbone.GetNodes(extrusion.lengthRezolution);
    // Set on every refresh, so the warning clears itself once the backbone is valid again.
    editorWarningInvalidBackbone = nodes.empty();
    if (editorWarningInvalidBackbone) {
        Engine::Log::Info("{}->RefreshShape:  Canceled! Backbone not valid for '{}'", logName, Name());
        return;
    }
    // Stored before the base builds the meshes, so that a surface point asked for from then on
    // fits the new shape.
    colliderNodes = std::move(nodes);
    LevelPiece::RefreshShape();
}

BBCurve::ExtrusionSettings BackbonePiece::RendererSettings(const BBCurve::Connection& connection) const {
    BBCurve::ExtrusionSettings settings = extrusion;
    settings.connection = connection;
    return settings;
}

// Naming only `bottom` puts the other members of each fade back to their defaults, so the margins
// set for the drawn mesh don't reach the collider.
BBCurve::ExtrusionSettings BackbonePiece::ColliderSettings() const {
    BBCurve::ExtrusionSettings settings = extrusion;
    settings.fadeRear = {.bottom = extrusion.fadeRear.bottom};
    settings.fadeFront = {.bottom = extrusion.fadeFront.bottom};
    return settings;
}

// The local point comes first because finding it may fill `colliderNodes`, which the test below
// then reads.
OrientedPoint BackbonePiece::GetSurfacePoint(int surfaceIndex, Vector2 relativePosition, Space relativeTo) {
    const OrientedPoint point = GetLocalSurfacePoint(surfaceIndex, relativePosition);
    return relativeTo == Space::World && !colliderNodes.empty() ? TransformOrientedPoint(point) : point;
}

OrientedPoint BackbonePiece::GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) {
    // Lets a piece answer before its first refresh. Nodes that are already there are used as they
    // are, even if the backbone has changed since.
    if (colliderNodes.empty()) colliderNodes = backbone.GetNodes(extrusion.lengthRezolution);
    if (colliderNodes.empty()) {
        Engine::Log::Info(
            "TerrainBlock->GetSurfacePoint: Backbone not valid and no previous valid state found for '{}'. Returning "
            "Zero ... ",
            Name());
        return {};
    }
    // The end of a pipe is one point; that of a road is a line, which is seen from outside at the far end.
    const float across = Type() == ItemType::terrain ? relativePosition.x : 0.5f;
    switch (surfaceIndex) {
        case Surfaces::start: return {PointAcross(colliderNodes.front(), across), colliderNodes.front().rotation};
        case Surfaces::end:
            // Turned to face outwards, the end has its left and right swapped: an `across` of 0.25
            // is taken at 0.75 from the piece's left.
            return Surfaces::Turned({PointAcross(colliderNodes.back(), 1.0f - across), colliderNodes.back().rotation});
        case Surfaces::top: {
            // The y is looked up as the nodes' `t`, not as an index, so it can fall between two
            // nodes.
            const BackboneNode node = BackboneNode::Sample(colliderNodes, &BackboneNode::t, relativePosition.y);
            return {PointAcross(node, relativePosition.x), node.rotation * Surfaces::FacingDown()};
        }
        default: return {};
    }
}

Vector3 BackbonePiece::PointAcross(const BackboneNode& node, float across) const {
    // An alignment value of 0 puts the backbone at 0.5, the middle: with a width of 4, an `across`
    // of 0.25 is then at x = -1. A value of 1 puts it at the right side, so that x runs from -4 to
    // 0.
    const float backboneAcross = 0.5f + 0.5f * static_cast<float>(backboneHAlign);
    return node.TransformPoint({(across - backboneAcross) * node.width, 0.0f, 0.0f});
}

}  // namespace Vessa
