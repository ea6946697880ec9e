#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

class SkyboxManager;

namespace Vessa {

class Environment;
class PortalSkyView;

/// A ring at the seam between two worlds. Its window shows the world on its other side, sky and scenery; when the
/// camera passes through, the whole scene becomes that world, and passing back brings the first one back. Both worlds'
/// 3D skies are made when it is activated, so a crossing only hands them over.
class EnvironmentPortal final : public Engine::Component {
public:
    /// How far behind a window plane the camera may be for the plane to be drawn.
    static constexpr float BothPlanesDistance = 2.0f;  // m

    static inline Engine::Event<EnvironmentPortal&> OnEnvironmentChanged;
    static inline Engine::Event<EnvironmentPortal&> OnEnvironmentChangedBack;

    EnvironmentPortal();
    ~EnvironmentPortal() override;
    void Describe(Engine::Fields& fields) override;

    /// Environment 0 lies behind the portal, environment 1 ahead of it along its forward axis.
    void Activate(std::string_view id0, std::string_view id1);
    void Activate(int id0, int id1) { Activate(std::to_string(id0), std::to_string(id1)); }
    void Deactivate();
    /// Loads the destination now and makes its 3D sky, ahead of the level's start.
    void PreloadSky(std::string_view destinationID);
    /// Shows the window but never switches.
    void SetShowOffMode(bool state) { showOffMode = state; }

    [[nodiscard]] bool IsActive() const { return isActive; }
    [[nodiscard]] const std::string& EnvironmentID(int side) const {
        return side == 0 ? environmentID0 : environmentID1;
    }
    [[nodiscard]] int DebugPortalNumber() const { return debug_PortalNumber; }

private:
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    PortalSkyView& View();

    Engine::Asset<Environment> Resolve(const std::string& id) const;
    bool Adopt(const Engine::Ref<SkyboxManager>& sky);
    void ReleaseSkies();
    void Initialize(Engine::Camera& camera);
    void ReleaseWindow();
    void UpdateSides(const Vector3& cameraPosition);
    void DecideCrossing();
    void Cross(const std::string& id, bool forward);
    void UpdateWindow(Engine::Camera& camera);
    void ShowPlanes(const Vector3& cameraPosition);
    [[nodiscard]] Engine::Camera* GameCamera() const;

    Engine::Ref<Engine::Renderer> portalRendererFront;
    Engine::Ref<Engine::Renderer> portalRendererBack;
    /// Laid over the window, or nothing.
    Engine::Asset<Engine::Texture> portalOverlay;
    std::string environmentID0;
    std::string environmentID1;
    int debug_PortalNumber = 0;

    bool initialized = false;
    bool isActive = false;
    bool showOffMode = false;
    Engine::Asset<Environment> environment0;
    Engine::Asset<Environment> environment1;
    Engine::Asset<Environment> preloadedEnvironment;
    std::unique_ptr<PortalSkyView> view;
    Vector3 normal;
    Vector3 center;
    bool isOnSide0 = true;
    bool isOnSide1 = false;
    int isOnSide = 0;
    int commingFrom = 0;
};

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::EnvironmentPortal> GetEnvironmentPortal();

}  // namespace ResourceHandler
