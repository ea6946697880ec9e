#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

namespace Engine {
class Texture;
}  // namespace Engine

/// Paints stickers into the pixels of a texture: each is cut out of an atlas, turned and blended in. Pixels run row by
/// row, the row at texture coordinate 0 first.
namespace StickerHandler {

using Pixels = std::vector<Color32>;

/// Blends the sticker at `stickerRect` of the atlas into the target, centred on `stickerLocation` (texture
/// coordinates) and turned by `stickerAngle` degrees. What falls outside the target is cut off.
void ApplySticker(const Engine::Rect& stickerRect, const Pixels& stickerAtlas, int atlasWidth, Vector2 stickerLocation,
                  int stickerAngle, Pixels& targetPixels, int targetWidth, int targetHeight);

/// Copies a rectangle of the source, a row at a time, into `stickerPixels`, which is made to fit.
void ExtractSubregionOptimised(const Pixels& source, int sourceWidth, int startX, int startY, int stickerWidth,
                               int stickerHeight, Pixels& stickerPixels);
/// The same, a pixel at a time.
void ExtractSubregion(const Pixels& source, int sourceWidth, int startX, int startY, int stickerWidth,
                      int stickerHeight, Pixels& stickerPixels);

/// A copy of the texture's pixels. Every texture of the game can be read, so there is nothing to convert.
Pixels GetPixels32(const Engine::Texture& texture);

/// A point turned by `angle` degrees.
float rot_x(float angle, float x, float y);
float rot_y(float angle, float x, float y);

}  // namespace StickerHandler
