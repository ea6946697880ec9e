/*
 * Stacks a window's pictures in one mesh: the background, square tiles of the pattern cut to the
 * rectangle, and last the mask if there is one. The order in which they are added is the order in
 * which they lie over each other.
 */
#include "ui/widgets/UIAngledWindow.h"

#include "engine/canvas/Sprite.h"

REGISTER_COMPONENT(UIAngledWindow);

void UIAngledWindow::Describe(Engine::Fields& fields) {
    Graphic::Describe(fields);
    fields("backgroundTexture", backgroundTexture)("patternTexture", patternTexture)("maskTexture", maskTexture);
}

void UIAngledWindow::BuildMesh(Engine::CanvasMesh& mesh) {
    const Engine::Rect rect = LocalRect();
    mesh.AddSprite(backgroundTexture, rect, color);

    // The tiles are square, and half as wide as the pattern's own picture.
    const float tile = patternTexture ? 0.5f * patternTexture->Size().x : 0.0f;
    // A missing pattern, or one less than 2 wide, gives no tiles. This also keeps the division
    // below from a zero and the number of tiles within bounds.
    if (tile >= 1.0f) {
        const std::size_t first = mesh.Polygons().size();
        // Rounded up so that the tiles cover the whole rectangle: 250 by 100 with tiles of 64
        // takes 4 by 2.
        const Vector2Int count = glm::ceil(rect.Size() / tile);
        for (int i = 0; i < count.x * count.y; ++i) {
            // The tiles go row by row: with 4 columns, tile 5 is in column 1 of row 1.
            const Vector2 corner = rect.Min() + Vector2(i % count.x, i / count.x) * tile;
            mesh.AddSprite(patternTexture, Engine::Rect::Between(corner, corner + tile), color);
        }
        // The last column and row may stick out, so they are cut at the far edges; starting at
        // first spares the background.
        mesh.Clip(Engine::HalfPlane::Through(rect.Max(), {-1.0f, 0.0f}), first);
        mesh.Clip(Engine::HalfPlane::Through(rect.Max(), {0.0f, -1.0f}), first);
    }
    if (maskTexture) mesh.AddSprite(maskTexture, rect, color);
}
