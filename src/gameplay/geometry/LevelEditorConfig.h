#pragma once

// The measures that the mesh generators share. Lengths are metres.

namespace Vessa::BBCurve::LevelEditorConfig {

inline constexpr float tPrecision = 1.0f / 8192.0f;  // the smallest step of a path's parameter
inline constexpr float lengthRezolution = 1.0f;
inline constexpr float widthRezolution = 1.0f;
inline constexpr float terrainHeight = 1.2f;
inline constexpr float terrainMargin = 0.4f;
// The game's look has rounded edges: the road's margins round over into its walls with this radius, where the plain
// profile meets them at a square edge. The colliders stay square.
inline constexpr float terrainRimRadius = 0.24f;
inline constexpr float terrainFadeLength = 1.0f;
inline constexpr float terrainCornerRadius = 1.0f;
inline constexpr float terrainUVScale = 0.25f;  // the road's pattern repeats every 4 m
inline constexpr float pushObjectsDensityScale = 0.5f;

}  // namespace Vessa::BBCurve::LevelEditorConfig
