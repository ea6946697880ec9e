/*
 * Builds a slanted image and a slanted progress bar by adding whole rectangles to the mesh and
 * then clipping them with half-planes. Both get their edges from Slant. The order matters, because
 * a clip cuts the polygons already in the mesh, from the given index on or from the first if none
 * is given.
 */
#include "ui/widgets/UIAngledImage.h"

#include "engine/canvas/Sprite.h"

namespace {

/// The right (`side` 1) or left (-1) of a line that crosses the middle of `rect` at `x`, and whose top lies `lean` to
/// the right of its foot.
Engine::HalfPlane Slant(const Engine::Rect& rect, float x, float lean, float side) {
    // The line runs along (lean, height), and (height, -lean) is square to it, pointing right. A
    // height and lean of 40 give a normal of about (0.71, -0.71), which keeps what lies to the
    // right of a "/" at 45 degrees.
    return Engine::HalfPlane::Through({x, rect.Center().y}, Math::Normalized(Vector2(rect.height, -lean)) * side);
}

}  // namespace

REGISTER_COMPONENT(UIAngledImage);
REGISTER_COMPONENT(UIAngledProgress);

void UIAngledImage::Describe(Engine::Fields& fields) {
    Image::Describe(fields);
    fields("backgroundColor", backgroundColor)("cutSizeLeft", left.size)("cutSizeRight", right.size);
    fields("cutFromCornerLeft", left.fromCorner)("cutFromCornerRight", right.fromCorner);
    fields("cutLeftSlashRight", left.slashRight)("cutRightSlashRight", right.slashRight);
}

void UIAngledImage::SetColor(Color value) {
    backgroundColor = value;
    Refresh();
}

void UIAngledImage::BuildMesh(Engine::CanvasMesh& mesh) {
    const Engine::Rect rect = LocalRect();
    mesh.AddSprite(sprite, rect, color * backgroundColor);
    // A cut from the corner reaches in as far as the rectangle is high, which makes its slope 45
    // degrees.
    const auto reach = [&](const Cut& cut) { return cut.fromCorner ? rect.height : cut.size; };
    const auto lean = [&](const Cut& cut) { return cut.slashRight ? reach(cut) : -reach(cut); };
    // The line crosses the middle half its reach in, so one of its ends meets the rectangle's
    // edge: with a reach of 40 leaning right, the foot is at the left edge and the top 40 further
    // in.
    mesh.Clip(Slant(rect, rect.x + 0.5f * reach(left), lean(left), 1.0f));
    mesh.Clip(Slant(rect, rect.Max().x - 0.5f * reach(right), lean(right), -1.0f));
}

void UIAngledProgress::Describe(Engine::Fields& fields) {
    Graphic::Describe(fields);
    fields("fillValue", fillValue)("backgroundColor", backgroundColor)("fillColor", fillColor);
}

void UIAngledProgress::BuildMesh(Engine::CanvasMesh& mesh) {
    // Both fields take the clamped value, so HasLookChanged stays false until fillValue is written
    // again.
    builtFillValue = fillValue = Math::Clamp01(fillValue);
    const Engine::Rect rect = LocalRect();
    const float start = rect.x + 0.5f * rect.height;
    const float end = rect.Max().x - 0.5f * rect.height;
    mesh.AddSprite(nullptr, rect, color * backgroundColor);
    // Polygons from this index on are the fill, so the first clip trims it and leaves the
    // background whole.
    const std::size_t fill = mesh.Polygons().size();
    mesh.AddSprite(nullptr, rect, color * fillColor);
    // In a bar 200 wide and 20 high the slant moves from 10 to 190, and stands at 100 when half
    // full. At 0 it falls on the bar's left slant, and no fill is left.
    mesh.Clip(Slant(rect, Math::Lerp(start, end, fillValue), rect.height, -1.0f), fill);
    mesh.Clip(Slant(rect, start, rect.height, 1.0f));
    mesh.Clip(Slant(rect, end, rect.height, -1.0f));
}
