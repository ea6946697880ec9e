/*
 * Holds colours in two forms: floats for calculating and bytes for storage. Color32::From and
 * ToColor convert between them, and a byte survives the trip to float and back unchanged.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// A colour as it is shown, each channel in 0..1, with alpha not multiplied in.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Only declared here, because Color is incomplete until its closing brace; the values follow
    // below it.
    static const Color white, black, clear;

    /// `Color::Hex(0xFFB21E)`
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        // For 0xFFB21E a shift of 8 leaves B2, which is 178 / 255, about 0.7.
        const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading "#".
    static std::optional<Color> Parse(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators treat alpha like the other channels and don't clamp, so results may leave 0..1
    // until Color32::From clamps them.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

/// A colour in four bytes, as pixels and vertices hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color32 From(const Color& color) {
        const auto byte = [](float v) {
            // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128. A NaN fails the first
            // comparison and becomes 0.
            return static_cast<std::uint8_t>(v > 0.0f ? (v < 1.0f ? v * 255.0f + 0.5f : 255) : 0);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    [[nodiscard]] constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;
};
