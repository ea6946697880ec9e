#include "engine/device/Screen.h"

#include <cmath>

namespace Engine::Screen {
namespace {

Vector2Int currentSize = defaultSize;

}  // namespace

Vector2Int Size() {
    return currentSize;
}

void SetSize(Vector2Int size) {
    size = glm::max(size, 1);
    const double area = double(size.x) * size.y;
    if (area > largestArea) size = glm::max(Vector2Int(Vector2(size) * float(std::sqrt(largestArea / area))), 1);
    currentSize = size;
}

}  // namespace Engine::Screen
