#pragma once

#include "engine/core/Color.h"

namespace Engine {
class Camera;
}

namespace Vessa {

/// Lends the scene's fog and ambient light to one sky camera while it draws, and gives them back before any other
/// camera culls. At most one camera holds them at a time.
class SkyRenderSwap {
public:
    static void OpenFog(Engine::Camera& camera, bool fogOn, Color color, float start, float end);
    static void OpenAmbient(Engine::Camera& camera, Color color);
    static void CloseFor(const Engine::Camera& camera);
    static void CloseIfNot(const Engine::Camera& camera);
    static void Close();
    [[nodiscard]] static bool IsOpen();
    /// Closes a swap left open by another camera before each camera culls.
    static void InstallHandler();
};

}  // namespace Vessa
