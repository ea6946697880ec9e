#pragma once

/// The execution orders of the canvas's components: sizes and places are known before the game's components wake, and
/// layouts run after them.
namespace Engine::CanvasOrder {

inline constexpr int canvases = -3000;
inline constexpr int rectangles = -2000;
inline constexpr int elements = -1000;
inline constexpr int layouts = 1000;

}  // namespace Engine::CanvasOrder
