#pragma once

namespace Engine {
class Camera;
}

namespace Engine::gl {

class Target;

/// Draws what one camera sees, with its hooks, its clearing and its colour grading.
void DrawCamera(Camera& camera, Target& target);

}  // namespace Engine::gl
