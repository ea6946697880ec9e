#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

/// Colours to and from hues, integers and text.
namespace TelvaneX::ColorUtils {

inline Color SetAlpha(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}
/// `alpha` is in 0..255.
inline Color SetAlpha(const Color& color, int alpha) {
    return color.WithAlpha(static_cast<float>(alpha) / 255.0f);
}

/// `hue` is in degrees and wraps around.
Color FromHSV(float hue, float saturation, float value, float alpha = 1.0f);
/// The hue in degrees from 0 up to 360, then the saturation and the value, each 0..1.
struct HSV {
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
};
HSV ToHSV(const Color& color);

/// Moves a share of the way to white. Overshooting gives opaque white.
Color Lighten(const Color& color, float percent);
/// Moves a share of the way to the grey of the same brightness.
Color Desaturate(const Color& color, float percent);

/// 0xRRGGBB
int ToInt(Color32 color);
Color32 FromInt(int rgb);

/// "RRGGBB"
std::string ToHex(Color32 color);
/// Reads 3, 4, 6 or 8 digits, with or without "#". Anything else is transparent black.
Color FromHex(std::string_view hex);

}  // namespace TelvaneX::ColorUtils
