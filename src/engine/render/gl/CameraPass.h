#pragma once

#include <functional>

namespace Engine {
class Camera;
}

namespace Engine::gl {

class Target;

/// Draws what one camera sees, with its hooks, its clearing and its colour grading. `drawBelow`, if given, draws a
/// camera that lies below this one on the same target: it is called while this one draws, once its first solid things
/// are down, and must keep out of the pixels that they cover; `below` is that camera, whose sky shows in the gaps.
void DrawCamera(Camera& camera, Target& target, const std::function<void()>& drawBelow = {},
                const Camera* below = nullptr);
/// Draws a camera into the gaps that the one above it left, as its `drawBelow`.
void DrawCameraBelow(Camera& camera, Target& target);
/// Whether a camera can be drawn below the next one, which clears only depth: it paints its sky where nothing else
/// shows, with no shadows and no filter over the picture.
bool CanGoBelow(const Camera& camera);

}  // namespace Engine::gl
