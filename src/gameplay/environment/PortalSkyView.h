#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "gameplay/environment/SkyInstanceSet.h"

namespace Engine {
class Camera;
class Material;
class Renderer;
class RenderTexture;
}  // namespace Engine

class SkyboxManager;

namespace Vessa {

class Environment;

/// The window through a portal or a gate into another world: that world's 3D sky draws into a texture at a fraction of
/// the screen's size, which the window's planes lay on the screen where they stand. The skies it shows come from its
/// own set, so that the owner can hand them over at a crossing.
class PortalSkyView {
public:
    PortalSkyView(std::string viewName, std::vector<Engine::Ref<Engine::Renderer>> planes,
                  Engine::Asset<Engine::Material> windowMaterial);
    PortalSkyView(const PortalSkyView&) = delete;
    PortalSkyView& operator=(const PortalSkyView&) = delete;
    ~PortalSkyView();

    void Begin(Engine::Camera& gameCamera);
    /// After each frame's updates: shows `destination` in the window when `windowShown`, and says whether it does.
    bool Tick(const Engine::Asset<Environment>& destination, bool windowShown);
    /// Hands the destination's sky over, as at a crossing.
    Engine::Ref<SkyboxManager> TakeSky(const Environment* environment);
    void End();

    [[nodiscard]] bool IsBegun() const { return begun; }
    [[nodiscard]] bool Suspended() const { return suspended; }
    void SetSuspended(bool value);
    [[nodiscard]] SkyInstanceSet& Skies() { return skies; }
    [[nodiscard]] const std::string& ViewName() const { return viewName; }
    [[nodiscard]] Engine::RenderTexture* Texture() const { return texture.get(); }

private:
    void AcquireTexture();
    void Release();

    std::string viewName;
    std::vector<Engine::Ref<Engine::Renderer>> planes;
    // What the planes wore before the view began, given back when it ends.
    std::vector<Engine::Asset<Engine::Material>> planeMaterials;
    SkyInstanceSet skies;
    Engine::Asset<Engine::Material> windowMaterial;
    Engine::Asset<Engine::Material> window;
    Engine::Asset<Engine::RenderTexture> texture;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<SkyboxManager> shownSky;
    bool begun = false;
    bool suspended = false;
};

}  // namespace Vessa
