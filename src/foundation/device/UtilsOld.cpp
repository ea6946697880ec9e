/*
 * Scales swipes by the screen's pixel density, or by its height in pixels when the reported
 * density is not believable. The touch limit is kept between calls and worked out again only on
 * request.
 */
#include "foundation/device/UtilsOld.h"

#include "engine/device/Screen.h"

namespace UtilsOld {
namespace {

constexpr float lowestBelievableDpi = 100.0f;
constexpr float highestBelievableDpi = 1500.0f;
constexpr float touchLimitWithoutDpi = 1000.0f;
constexpr float lowestTouchLimit = 75.0f;
/// How much of a larger screen's extra size tightens the limit.
constexpr float screenSizeWeight = 0.66f;

float screenTouchLimit = touchLimitWithoutDpi;

float ScreenHeight() {
    return static_cast<float>(Engine::Screen::Height());
}

float CalculateTouchLimit(float fps) {
    if (!isDPIAvailable()) return touchLimitWithoutDpi;
    const float relativeSize = ScreenHeight() / Engine::Screen::Dpi() / iPhone6ScreenSize;
    // The reference phone at 60 fps gets 150, and at 30 fps 300, as each frame then covers twice
    // the time. A screen twice as tall in inches gets 150 / 1.66, about 90.
    return iPhone6FPS / fps * iPhone6ScreenTouchLimit / ((relativeSize - 1.0f) * screenSizeWeight + 1.0f);
}

}  // namespace

bool isDPIAvailable() {
    return Engine::Screen::Dpi() > lowestBelievableDpi && Engine::Screen::Dpi() < highestBelievableDpi;
}

float GetScreenTouchMultiplier() {
    // At 163 dpi this gives 326 / 163 = 2.
    return isDPIAvailable() ? iPhone6DPI / Engine::Screen::Dpi() : iPhone6ScreenHeight / ScreenHeight();
}

float GetScreenTouchLimit(bool recalculate, float fps) {
    if (recalculate) screenTouchLimit = CalculateTouchLimit(fps);
    return std::max(screenTouchLimit, lowestTouchLimit);
}

}  // namespace UtilsOld
