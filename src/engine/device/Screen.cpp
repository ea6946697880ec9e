/*
 * Holds the size and density of the game's screen, and forces what is set into valid ranges.
 */
#include "engine/device/Screen.h"

#include <cmath>

#include "engine/runtime/PerRun.h"

namespace Engine::Screen {
namespace {

Vector2Int currentSize = defaultSize;

struct Density {
    float dpi = 0.0f;
};

}  // namespace

float Dpi() {
    return PerRun<Density>().dpi;
}

void SetDpi(float dpi) {
    PerRun<Density>().dpi = std::isfinite(dpi) && dpi > 0.0f ? dpi : 0.0f;
}

Vector2Int Size() {
    return currentSize;
}

void SetSize(Vector2Int size) {
    size = glm::max(size, 1);
    // Multiplied as doubles, since two large sides could overflow an int.
    const double area = double(size.x) * size.y;
    // 7680 by 4320 is four times the limit, so both sides are halved to 3840 by 2160. A very thin
    // shape could round down to 0, hence the second max.
    if (area > largestArea) size = glm::max(Vector2Int(Vector2(size) * float(std::sqrt(largestArea / area))), 1);
    currentSize = size;
}

}  // namespace Engine::Screen
