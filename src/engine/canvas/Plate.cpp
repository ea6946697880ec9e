/*
 * Draws a plate as layers from back to front: shadow, lip, face, gloss and rim. Draw first limits
 * the lip and the corners to the plate's size, and the layers share the results. Each layer's
 * colour is multiplied by the caller's, so a tint or fade reaches them all.
 */
#include "engine/canvas/Plate.h"

#include "engine/canvas/Insets.h"
#include "engine/canvas/paint/CanvasMesh.h"

namespace Engine {
namespace {

// Shares of the height, which keep small plates in proportion.
constexpr float largestLip = 0.13f;
// Applies only above a lip and to the plate's own radius; otherwise corners may reach half the
// shorter side.
constexpr float largestCorner = 0.38f;
constexpr float glossHeight = 0.38f;

constexpr float tallestGloss = 96.0f;
constexpr float glossSideGap = 15.0f;
constexpr float glossTopGap = 9.0f;

/// The sliver that shows below `cover` of a box like it, `drop` lower. The hidden rest would only cost time to fill.
void AddUnderside(CanvasMesh& mesh, const Rect& cover, float radius, float drop, Color color) {
    if (drop <= 0.0f) return;
    // Only polygons from here on are clipped, which spares the layers already in the mesh. The cut
    // lies where the cover's lower corners end, as above it the straight sides hide the box.
    const std::size_t first = mesh.Polygons().size();
    mesh.AddBox({cover.x, cover.y - drop, cover.width, cover.height}, radius, color, color);
    mesh.Clip({{0.0f, -1.0f}, -(cover.y + radius)}, first);
}

}  // namespace

void Plate::Describe(Fields& fields) {
    fields("top", top)("bottom", bottom)("radius", radius)("lip", lip)("lipHeight", lipHeight);
    fields("shadow", shadow)("shadowHeight", shadowHeight)("rim", rim)("rimWidth", rimWidth)("gloss", gloss);
}

void Plate::Draw(CanvasMesh& mesh, const Rect& rect, Color color, std::optional<float> cornerRadius) const {
    // A plate 100 high with a lip of 20 gets a drop of 13 and a face of 87. The lip's box, lowered
    // by the same drop, ends exactly at the rectangle's bottom.
    const float drop = std::min(lipHeight, rect.height * largestLip);
    const Rect face = Insets{.bottom = drop}.Inside(rect);
    const float side = std::min(face.width, face.height);
    const float corner =
        std::min(cornerRadius.value_or(radius), side * (drop > 0 && !cornerRadius ? largestCorner : 0.5f));

    AddUnderside(mesh, rect, corner, std::min(shadowHeight, rect.height * largestLip), shadow * color);
    AddUnderside(mesh, face, corner, drop, lip * color);
    mesh.AddBox(face, corner, top * color, bottom.value_or(top) * color);
    DrawGloss(mesh, face, corner, color);
    if (rimWidth > 0.0f) mesh.AddBox(face, corner, rim * color, rim * color, rimWidth);
}

void Plate::DrawGloss(CanvasMesh& mesh, const Rect& face, float corner, Color color) const {
    constexpr float fullSize = 130.0f;
    const float scale = std::min(1.0f, face.height / fullSize);
    // A face 65 high gets a gloss 24.7 high, 4.5 below its top. The bottom inset is whatever
    // leaves that height.
    const float height = std::min(face.height * glossHeight, tallestGloss);
    const float side = std::max(glossSideGap * scale, corner * 0.25f);
    const float above = glossTopGap * scale;
    const Color light = color.WithAlpha(color.a * gloss);
    mesh.AddBox(Insets{side, above, side, face.height - above - height}.Inside(face), corner * 0.75f, light, light);
}

}  // namespace Engine
