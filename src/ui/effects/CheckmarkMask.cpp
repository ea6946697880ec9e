/*
 * Draws each stroke as a full copy of the sprite, cut down to a four-cornered window that moves
 * from its start corners to its end corners.
 */
#include "ui/effects/CheckmarkMask.h"

#include "engine/canvas/Sprite.h"

REGISTER_COMPONENT(CheckmarkMask);

void CheckmarkMask::Describe(Engine::Fields& fields) {
    Graphic::Describe(fields);
    fields("animationPercent", animationPercent)("sprite", sprite);
    fields("StartTL", first.start[0])("StartTR", first.start[1])("StartBR", first.start[2])("StartBL", first.start[3]);
    fields("EndTL", first.end[0])("EndTR", first.end[1])("EndBR", first.end[2])("EndBL", first.end[3]);
    fields("StartP1", second.start[0])("StartP2", second.start[1])("StartP3", second.start[2])("StartP4",
                                                                                               second.start[3]);
    fields("EndP1", second.end[0])("EndP2", second.end[1])("EndP3", second.end[2])("EndP4", second.end[3]);
}

void CheckmarkMask::BuildMesh(Engine::CanvasMesh& mesh) {
    // HasLookChanged compares against this, so a new percent is noticed after each build.
    builtPercent = animationPercent;
    // At 0.25 the first stroke is at 0.5 and the second at -0.5, which draws nothing.
    AddStroke(mesh, first, 2.0f * animationPercent);
    AddStroke(mesh, second, 2.0f * animationPercent - 1.0f);
}

void CheckmarkMask::AddStroke(Engine::CanvasMesh& mesh, const Stroke& stroke, float progress) const {
    if (progress <= 0.0f) return;
    Quad corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = Math::Lerp(stroke.start[i], stroke.end[i], progress);
    const Vector2 middle = (corners[0] + corners[2]) * 0.5f;

    // The index of the first polygon added next; clipping starts there and leaves the earlier
    // stroke whole.
    const std::size_t picture = mesh.Polygons().size();
    mesh.AddSprite(sprite, LocalRect(), color);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const Vector2 normal(edge.y, -edge.x);
        // The sign turns the normal towards the middle, so the corners may run either way round.
        // Four half-planes can only cut out a convex shape.
        mesh.Clip(Engine::HalfPlane::Through(corners[i], normal * Math::Sign(Math::dot(normal, middle - corners[i]))),
                  picture);
    }
}
