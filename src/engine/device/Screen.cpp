#include "engine/device/Screen.h"

namespace Engine::Screen {
namespace {

Vector2Int currentSize = defaultSize;

}  // namespace

Vector2Int Size() {
    return currentSize;
}

void SetSize(Vector2Int size) {
    currentSize = glm::max(size, 1);
}

}  // namespace Engine::Screen
