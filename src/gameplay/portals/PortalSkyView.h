#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "gameplay/environment/sky/SkyInstanceSet.h"

namespace Engine {
class Camera;
class Material;
class Renderer;
class RenderTexture;
class Texture;
class Transform;
}  // namespace Engine

class SkyboxManager;

namespace Vessa {

class Environment;
class SkyRenderer;
namespace Shared {
class VessaTarget;
}

/// The window through a portal or a gate into another world: that world's sky, 3D where it may be and flat where it
/// may not, draws into a texture at a fraction of the screen's size, which the window's planes lay on the screen where
/// they stand, under an overlay of the owner's. The 3D skies it shows come from its own set, so that the owner can
/// hand them over at a crossing.
class PortalSkyView {
public:
    PortalSkyView(std::string viewName, Engine::Transform* parent, std::vector<Engine::Ref<Engine::Renderer>> planes);
    PortalSkyView(const PortalSkyView&) = delete;
    PortalSkyView& operator=(const PortalSkyView&) = delete;
    ~PortalSkyView();

    /// Lays the window and `overlay` on the planes for `gameCamera`.
    void Begin(Engine::Camera& gameCamera, const Engine::Asset<Engine::Texture>& overlay = nullptr);
    /// After each frame's updates: shows `destination` in the window when `windowShown` (its flat sky replaced by
    /// `flatOverride` when set), and says whether the window shows.
    bool Tick(const Engine::Asset<Environment>& destination, const Engine::Asset<Engine::Material>& flatOverride,
              bool windowShown);
    bool Tick(const Engine::Asset<Environment>& destination, bool windowShown) {
        return Tick(destination, nullptr, windowShown);
    }
    /// Makes what draws the sky, when the view does not have it yet, so that beginning makes nothing.
    void Prepare();
    /// Hands the destination's sky over, as at a crossing.
    Engine::Ref<SkyboxManager> TakeSky(const Environment* environment);
    /// Leaves the planes without materials.
    void End();
    /// Ends, and destroys what the view made.
    void Destroy();

    [[nodiscard]] bool IsBegun() const { return begun; }
    [[nodiscard]] bool Suspended() const { return suspended; }
    /// Hides the sky at once; clearing it lets the next tick show it again.
    void SetSuspended(bool value);
    [[nodiscard]] SkyInstanceSet& Skies() { return skies; }
    [[nodiscard]] const std::string& ViewName() const { return viewName; }
    [[nodiscard]] Engine::RenderTexture* Texture() const { return texture.get(); }
    [[nodiscard]] SkyRenderer* Sky() const { return sky; }
    /// Whether the sky drew into the texture in the last tick.
    [[nodiscard]] bool Rendered() const;
    [[nodiscard]] int WindowQueue() const;

private:
    void AcquireTexture(bool withDepth);
    void ReleaseTexture();
    [[nodiscard]] bool AnyPlaneVisible() const;
    void UpdateRenderQueue();
    void SetMaterials(int state);

    std::string viewName;
    Engine::Ref<Engine::Transform> parent;
    SkyInstanceSet skies;
    std::vector<Engine::Ref<Engine::Renderer>> planes;
    Engine::Ref<SkyRenderer> sky;
    Engine::Asset<Engine::RenderTexture> texture;
    Engine::Asset<Engine::Material> window;
    Engine::Asset<Engine::Material> overlayMaterial;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Asset<Environment> boundEnvironment;
    Engine::Asset<Engine::Material> boundOverride;
    bool begun = false;
    bool suspended = false;
    bool needsRender = false;
    // -1 not set yet, 0 the overlay alone, 1 the window under the overlay.
    int materialState = -1;
    Engine::Ref<Shared::VessaTarget> vessa;
    bool was3D = false;
    int textureWidth = 0;
    int textureHeight = 0;
    int textureDepth = 0;  // bits
};

}  // namespace Vessa
