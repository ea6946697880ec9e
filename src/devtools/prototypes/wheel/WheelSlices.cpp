/*
 * Turns slice angles into steps around the rim and triangles over the wheel's vertices, and reads
 * slice numbers from names. SubMeshTriangles takes its borders from SliceSpan, as the wheel's
 * colliders do. The functions keep no state; Grow alone changes its argument.
 */
#include "devtools/prototypes/wheel/WheelSlices.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace WheelSlices {

namespace {

// Halves go to the even neighbour, as the rim's steps are shared by two slices.
int NearestStep(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    int step = static_cast<int>(below);
    // So 12.5 becomes 12 and 13.5 becomes 14.
    if (fraction > 0.5 || (fraction == 0.5 && step % 2 != 0)) ++step;
    return step;
}

}  // namespace

Span SliceSpan(const std::vector<float>& angles, int k, int perimeterResolution) {
    // One slice's end and the next one's start come from the same sum, so they round alike and
    // leave no gap. Two slices of 90 degrees on 50 steps span 0 to 12 and 12 to 25.
    double before = 0;
    for (int i = 0; i < k; ++i) before += angles[static_cast<std::size_t>(i)];
    const double own = angles[static_cast<std::size_t>(k)];
    return {NearestStep(before / 360.0 * perimeterResolution),
            NearestStep((before + own) / 360.0 * perimeterResolution)};
}

std::vector<std::vector<std::uint32_t>> SubMeshTriangles(const std::vector<float>& angles, int perimeterResolution) {
    const auto ring = static_cast<std::uint32_t>(perimeterResolution);
    std::vector<std::vector<std::uint32_t>> submeshes;
    for (int k = 0; k < std::ssize(angles); ++k) {
        const Span span = SliceSpan(angles, k, perimeterResolution);
        std::vector<std::uint32_t>& triangles = submeshes.emplace_back();
        for (int j = span.first; j < span.last; ++j) {
            const auto f = 2 + static_cast<std::uint32_t>(j % perimeterResolution);
            // The step after the last wraps to the ring's start: with 50 steps, j = 49 joins
            // vertex 51 to vertex 2.
            const auto e = 2 + static_cast<std::uint32_t>((j + 1) % perimeterResolution);
            triangles.insert(triangles.end(), {0, e, f, 1, f + ring, e + ring, f, e + ring, f + ring, f, e, e + ring});
        }
    }
    return submeshes;
}

void Grow(std::vector<float>& angles, int k, int step) {
    const int n = static_cast<int>(angles.size());
    // Also catches an empty list, before the division by n.
    if (k < 0 || k >= n) return;
    const float share = static_cast<float>(step) / static_cast<float>(n);
    for (int i = 0; i < n - 1; ++i) {
        float& angle = angles[static_cast<std::size_t>(i)];
        angle = std::clamp(angle - share, 0.0f, 360.0f);
    }
    angles[static_cast<std::size_t>(k)] += static_cast<float>(step) + share;
}

float NextSpinSpeed(float current, float drawn) {
    return current >= 0 ? -drawn : drawn;
}

std::optional<int> SliceFromColliderName(std::string_view name) {
    constexpr std::string_view prefix = "SliceCollider";
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int slice = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slice);
    // The digits must fill the rest of the name: "SliceCollider12" gives 12, while
    // "SliceCollider12b", a minus sign or a number too large for int gives nothing.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.front() == '-') return std::nullopt;
    return slice;
}

}  // namespace WheelSlices
