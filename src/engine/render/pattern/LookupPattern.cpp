/*
 * Paints a 256 × 16 strip that holds a colour cube of 16 steps a side, where each texel is the
 * graded form of the colour its position stands for.
 */
#include "engine/render/pattern/LookupPattern.h"

namespace Engine {

void LookupPattern::Describe(Fields& fields) {
    fields("pattern", name)("hue", hue)("saturation", saturation)("contrast", contrast);
    fields("shadows", shadows)("highlights", highlights);
}

Bitmap LookupPattern::Paint() const {
    constexpr int side = 16;
    constexpr Vector3 luminance{0.299f, 0.587f, 0.114f};
    // A turn about the grey diagonal leaves greys as they are.
    const Quaternion hueTurn = Math::AngleAxis(hue, Math::one);
    return Bitmap::Painted({side * side, side}, [&](Vector2 uv) {
        const Vector2Int texel(uv * Vector2(side * side, side));
        // Texel (35, 4) stands for red 3, green 4 and blue 2, each out of 15.
        Vector3 rgb = hueTurn * (Vector3(texel.x % side, texel.y, texel.x / side) / (side - 1.0f));
        rgb = Math::LerpUnclamped(Vector3(Math::dot(rgb, luminance)), rgb, saturation);
        rgb = glm::clamp((rgb - 0.5f) * contrast + 0.5f, 0.0f, 1.0f);
        return (shadows + (highlights - shadows) * Color{rgb.r, rgb.g, rgb.b}).WithAlpha(1.0f);
    });
}

}  // namespace Engine
