#pragma once

/// Corrections that make a swipe mean the same on every screen, measured against one reference phone.
namespace UtilsOld {

inline constexpr float iPhone6DPI = 326.0f;
inline constexpr float iPhone6ScreenHeight = 750.0f;                          // px
inline constexpr float iPhone6ScreenSize = iPhone6ScreenHeight / iPhone6DPI;  // inches
inline constexpr float iPhone6ScreenTouchLimit = 150.0f;                      // px a frame
inline constexpr float iPhone6FPS = 60.0f;

bool isDPIAvailable();

/// Turns this screen's pixels into the reference screen's.
float GetScreenTouchMultiplier();

/// The longest drag that counts in one frame, in the reference screen's pixels.
float GetScreenTouchLimit(bool recalculate, float fps);

}  // namespace UtilsOld
