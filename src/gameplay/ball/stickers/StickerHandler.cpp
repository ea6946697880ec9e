/*
 * Cuts a sticker out of an atlas, turns it in a square buffer of its own and blends that into the
 * target. Pictures are flat arrays whose width travels separately as an argument, so a wrong width
 * shears the picture rather than failing at once. `ApplySticker` does the whole job on the
 * caller's pixels and clips at the target's edges, but the atlas rectangle must already be valid.
 */
#include "gameplay/ball/stickers/StickerHandler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"

namespace StickerHandler {
namespace {

/// The turned sticker's square has about its diagonal for a side.
constexpr int squareNumerator = 5;
constexpr int squareDenominator = 7;

// The sum is at most 255 * 255, so it fits a byte after the shift. Cover 128 of 200 over 100 gives
// 38300 >> 8 = 149.
std::uint8_t Blend(int alpha, int over, int under) {
    // A shift by 8 rather than a division by 255: full cover gives 254 over black, as it always has.
    return static_cast<std::uint8_t>((alpha * over + (255 - alpha) * under) >> 8);
}

/// Where the pixel (x, y) of a picture `width` pixels wide stands in its rows.
std::size_t PixelAt(int x, int y, int width) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

void ExtractSubregionOptimised(const Pixels& source, int sourceWidth, int startX, int startY, int stickerWidth,
                               int stickerHeight, Pixels& stickerPixels) {
    const auto count = static_cast<std::size_t>(stickerWidth) * static_cast<std::size_t>(stickerHeight);
    // A buffer of the right size is reused without clearing, as the rows below overwrite all of
    // it.
    if (stickerPixels.size() != count) stickerPixels.assign(count, {});
    for (int y = 0; y < stickerHeight; ++y) {
        // Nothing is checked here: the rectangle must lie wholly inside the source.
        const auto from = source.begin() + static_cast<std::ptrdiff_t>(startY + y) * sourceWidth + startX;
        std::copy(from, from + stickerWidth, stickerPixels.begin() + static_cast<std::ptrdiff_t>(y) * stickerWidth);
    }
}

void ExtractSubregion(const Pixels& source, int sourceWidth, int startX, int startY, int stickerWidth,
                      int stickerHeight, Pixels& stickerPixels) {
    stickerPixels.assign(static_cast<std::size_t>(stickerWidth) * static_cast<std::size_t>(stickerHeight), {});
    for (int y = 0; y < stickerHeight; ++y) {
        for (int x = 0; x < stickerWidth; ++x) {
            // `at` throws past the end of the source, but a column past a row's end reads on into
            // the next row.
            stickerPixels[PixelAt(x, y, stickerWidth)] = source.at(PixelAt(startX + x, startY + y, sourceWidth));
        }
    }
}

void ApplySticker(const Engine::Rect& stickerRect, const Pixels& stickerAtlas, int atlasWidth, Vector2 stickerLocation,
                  int stickerAngle, Pixels& targetPixels, int targetWidth, int targetHeight) {
    const int w = Math::RoundToInt(stickerRect.width);
    const int h = Math::RoundToInt(stickerRect.height);
    const int x0 = Math::RoundToInt(stickerRect.x);
    const int y0 = Math::RoundToInt(stickerRect.y);
    Pixels sticker;
    ExtractSubregionOptimised(stickerAtlas, atlasWidth, x0, y0, w, h, sticker);

    // Turned by nearest pixel into a square that the sticker fits at any angle.
    const int n = ((w + h) * squareNumerator + squareDenominator - 1) / squareDenominator;
    // A 70 by 70 sticker gets n = 100, just over its diagonal of 99.
    Pixels square(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), Color32{});
    // Quarter turns are exact, so that no column of a sticker turned by 90° slips by a pixel.
    const auto exact = [](double value) { return std::abs(value) < 1e-9 ? 0.0 : value; };
    const double alpha = stickerAngle * std::numbers::pi / 180.0;
    const double cos = exact(std::cos(alpha));
    const double sin = exact(std::sin(alpha));
    const double half = n / 2.0;
    // Goes through the square and looks back into the sticker, turned the other way, so rounding
    // leaves no holes. With the 70 by 70 sticker at 0°, pixel (20, 20) of the square takes the
    // sticker's (5, 6).
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const double u = i - half;
            const double v = j + 1 - half;
            const int sx = static_cast<int>(std::floor(half + u * cos + v * sin)) - (n - w) / 2;
            const int sy = static_cast<int>(std::floor(half - u * sin + v * cos)) - (n - h) / 2;
            if (sx >= 0 && sx < w && sy >= 0 && sy < h) square[PixelAt(i, j, n)] = sticker[PixelAt(sx, sy, w)];
        }
    }

    // With n = 100, a location of 0.5 on a target 512 wide starts at 206.
    const int px = Math::RoundToInt(stickerLocation.x * static_cast<float>(targetWidth) - static_cast<float>(half));
    const int py = Math::RoundToInt(stickerLocation.y * static_cast<float>(targetHeight) - static_cast<float>(half));
    for (int j = 0; j < n; ++j) {
        const int y = py + j;
        if (y < 0 || y >= targetHeight) continue;
        for (int i = 0; i < n; ++i) {
            const int x = px + i;
            const Color32& s = square[PixelAt(i, j, n)];
            if (s.a == 0 || x < 0 || x >= targetWidth) continue;
            Color32& d = targetPixels[PixelAt(x, y, targetWidth)];
            // All four values are worked out from the old pixel before it is overwritten. Alpha is
            // mixed like the colours: 128 over 255 gives 190.
            d = {Blend(s.a, s.r, d.r), Blend(s.a, s.g, d.g), Blend(s.a, s.b, d.b), Blend(s.a, s.a, d.a)};
        }
    }
}

Pixels GetPixels32(const Engine::Texture& texture) {
    return texture.Pixels().pixels;
}

// One half of a rotation: `rot_y` needs the same original x and y, so keep both until the two
// calls are done. (1, 0) turned by 90 degrees goes to about (0, 1).
float rot_x(float angle, float x, float y) {
    const float radians = angle * Math::degToRad;
    return std::cos(radians) * x - std::sin(radians) * y;
}

float rot_y(float angle, float x, float y) {
    const float radians = angle * Math::degToRad;
    return std::sin(radians) * x + std::cos(radians) * y;
}

}  // namespace StickerHandler
