#pragma once

#include "engine/core/Math.h"

/// The surface that the game is drawn on, in pixels from its lower left.
namespace Engine::Screen {

inline constexpr Vector2Int defaultSize{540, 960};

Vector2Int Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
/// Dots per inch; 0, for unknown, so that what is measured in inches scales with the window. A desktop window does
/// not say, so it stays 0 unless set.
float Dpi();
/// For a test or a script that plays a phone's screen; 0 or below is unknown again. It lasts for the engine's run.
void SetDpi(float dpi);

/// The most pixels the game draws: a larger window gets a picture of its shape, stretched.
inline constexpr int largestArea = 3840 * 2160;

/// For the window and the runtime. Never less than one pixel each way, nor more than `largestArea` in all.
void SetSize(Vector2Int size);

}  // namespace Engine::Screen
