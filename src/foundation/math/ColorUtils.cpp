/*
 * Converts colours between RGB, HSV, packed integers and hex text, and blends them towards white
 * or grey. Hues are in degrees, and the other float components run from 0 to 1. The functions keep
 * no state.
 */
#include "foundation/math/ColorUtils.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace TelvaneX::ColorUtils {

Color FromHSV(float hue, float saturation, float value, float alpha) {
    constexpr int sectorCount = 6;
    constexpr float sectorDegrees = 360.0f / sectorCount;
    // Hues go round: 360 is red again, as 0 is, and not the magenta that a seventh sector would give.
    const float place = Math::Repeat(hue, 360.0f) / sectorDegrees;
    // How far the hue lies into its sector. Hue 90 at full saturation and value gives place 1.5
    // and fraction 0.5, so sector 1 returns (0.5, 1, 0).
    const float fraction = place - std::floor(place);
    const float low = value * (1.0f - saturation);
    const float falling = value * (1.0f - fraction * saturation);
    const float rising = value * (1.0f - (1.0f - fraction) * saturation);
    // The remainder sends a place rounded up to exactly 6 back to sector 0.
    switch (Math::FloorToInt(place) % sectorCount) {
        case 0: return {value, rising, low, alpha};
        case 1: return {falling, value, low, alpha};
        case 2: return {low, value, rising, alpha};
        case 3: return {low, falling, value, alpha};
        case 4: return {rising, low, value, alpha};
        default: return {value, low, falling, alpha};
    }
}

HSV ToHSV(const Color& color) {
    constexpr float sectorDegrees = 60.0f;
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    HSV hsv{.value = high};
    // Black and greys have no hue, and going on would divide by zero.
    if (high <= 0.0f || range <= 0.0f) return hsv;
    hsv.saturation = range / high;
    float sector = 0.0f;
    if (high == color.r) {
        sector = (color.g - color.b) / range;
    } else if (high == color.g) {
        sector = 2.0f + (color.b - color.r) / range;
    } else {
        sector = 4.0f + (color.r - color.g) / range;
    }
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives sector -0.5, or -30 degrees,
    // which wraps to 330.
    hsv.hue = Math::Repeat(sector * sectorDegrees, 360.0f);
    return hsv;
}

Color Lighten(const Color& color, float percent) {
    // The percent is a fraction: 0.5 takes a channel of 0.2 to 0.6.
    const Color lighter = Math::LerpUnclamped(color, Color::white.WithAlpha(color.a), percent);
    return std::max({lighter.r, lighter.g, lighter.b}) > 1.0f ? Color::white : lighter;
}

Color Desaturate(const Color& color, float percent) {
    // The weights add up to 1, so a grey keeps its brightness.
    const float grey = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return Math::LerpUnclamped(color, Color{grey, grey, grey, color.a}, percent);
}

int ToInt(Color32 color) {
    // Alpha is dropped: (255, 128, 0) becomes 0xFF8000.
    return color.r << 16 | color.g << 8 | color.b;
}

Color32 FromInt(int rgb) {
    return Color32::From(Color::Hex(static_cast<std::uint32_t>(rgb)));
}

std::string ToHex(Color32 color) {
    // Padding to six digits keeps leading zeros: pure blue is "0000FF".
    return fmt::format("{:06X}", ToInt(color));
}

Color FromHex(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    const bool isShortForm = hex.size() == 3 || hex.size() == 4;
    std::string digits = "#";
    // The short form doubles each digit, so "F80" becomes "#FF8800"; a fourth digit is doubled
    // likewise.
    for (const char digit : hex) digits.append(isShortForm ? 2 : 1, digit);
    return Color::Parse(digits).value_or(Color::clear);
}

}  // namespace TelvaneX::ColorUtils
