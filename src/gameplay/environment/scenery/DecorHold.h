#pragma once

// Scenery holds still in a sky that shows only through a window into another world, so that the window need not be
// drawn afresh every frame; it moves on where its sky is the one behind the course, and anywhere else.

namespace Engine {
class Component;
}

namespace Vessa::DecorHold {

bool IsHeld(const Engine::Component& decor);

}  // namespace Vessa::DecorHold
