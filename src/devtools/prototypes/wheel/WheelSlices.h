#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The arithmetic of the prize wheel, apart from any scene: where each slice lies around the rim, its triangles, how a
// hit reshapes the slices and how the wheel picks a new speed.
namespace WheelSlices {

/// The perimeter steps from `first` up to `last`; steps at R or beyond wrap around.
struct Span {
    int first = 0;
    int last = 0;
};

/// Slice `k`'s steps for R steps around: the angles before it and its own, in degrees, each end taken to the nearest
/// step with halves to the even one.
Span SliceSpan(const std::vector<float>& angles, int k, int perimeterResolution);

/// One triangle list per slice, over the wheel's vertices: top and bottom centre, then the top and bottom rings.
std::vector<std::vector<std::uint32_t>> SubMeshTriangles(const std::vector<float>& angles, int perimeterResolution);

/// A hit on slice `k` with the step `step`: every slice but the last gives up step / n degrees (kept within 0..360),
/// then `k` gains step + step / n. Nothing changes for a slice that is not there.
void Grow(std::vector<float>& angles, int k, int step);

/// The wheel turns against its current way: `drawn` negated while `current` is 0 or more, else `drawn`.
float NextSpinSpeed(float current, float drawn);

/// The slice that a collider stands for: the whole number after "SliceCollider", or nothing for another name.
std::optional<int> SliceFromColliderName(std::string_view name);

}  // namespace WheelSlices
