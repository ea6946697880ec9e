#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
class RenderTexture;
class Skybox;
class Texture;
class Transform;
}  // namespace Engine

class SkyboxManager;

namespace Vessa {

class Environment;
class PortalSkyView;

/// A ring at the seam between two worlds. Its window shows the world on its other side, sky and scenery; when the
/// camera passes through, the whole scene becomes that world, and passing back brings the first one back. The world
/// ahead and its 3D sky are made ahead of time (`PreloadSky`), so a crossing only hands skies over.
///
/// With `SkySettings::LegacyPortalCameras` the window is drawn the older way instead: two cameras of its own, which
/// follow the game camera, draw the whole scene under the other world's flat sky into a texture of the screen's size.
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
    /// The world on that side once it is loaded, or none while it loads.
    [[nodiscard]] const Engine::Asset<Environment>& LoadedEnvironment(int side) const {
        return side == 0 ? environment0 : environment1;
    }

private:
    using EnvironmentRequest = Engine::AssetRequest<Environment>;
    struct Side {
        EnvironmentRequest& request;
        Engine::Asset<Environment>& environment;
        const std::string& id;
    };
    std::array<Side, 2> Sides();

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    PortalSkyView& View();

    /// The world of that id: one already loaded, else loaded now or by the next frame into `request`.
    Engine::Asset<Environment> Resolve(const std::string& id, EnvironmentRequest& request) const;
    void PollLoads();
    bool Adopt(const Engine::Ref<SkyboxManager>& sky);
    void ReleaseSkies();
    void Initialize(Engine::Camera& camera);
    void InitializeSkyView(Engine::Camera& camera);
    void InitializeLegacy(Engine::Camera& camera);
    void BindLegacySkyboxes();
    void ShowLegacyCameras(bool show0, bool show1);
    void ReleaseResources();
    void UpdateSides(const Engine::Camera& camera);
    void UpdateLegacyWindow();
    void DecideCrossing();
    void Cross(const std::string& id, bool forward);
    void UpdateWindow(Engine::Camera& camera);
    void EnablePlanes(const Vector3& cameraPosition);
    void ShowPlanes(bool shown);
    [[nodiscard]] Engine::Camera* GameCamera() const;

    Engine::Ref<Engine::Renderer> portalRendererFront;
    Engine::Ref<Engine::Renderer> portalRendererBack;
    /// Takes the game camera's pose every frame; the legacy cameras stand at its origin.
    Engine::Ref<Engine::Transform> cameraParent;
    Engine::Ref<Engine::Camera> camera0;  // draws environment 0, seen from beyond the portal
    Engine::Ref<Engine::Camera> camera1;  // draws environment 1, seen from before it
    Engine::Ref<Engine::Skybox> cameraSkybox0;
    Engine::Ref<Engine::Skybox> cameraSkybox1;
    Engine::Asset<Engine::Material> portalMaterial;
    Engine::Asset<Engine::RenderTexture> portalTexture;
    /// Laid over the window, or nothing.
    Engine::Asset<Engine::Texture> portalOverlay;
    std::string environmentID0;
    std::string environmentID1;
    int debug_PortalNumber = 0;

    bool initialized = false;
    bool legacyActive = false;
    bool isActive = false;
    bool showOffMode = false;
    Engine::Asset<Environment> environment0;
    Engine::Asset<Environment> environment1;
    EnvironmentRequest request0;
    EnvironmentRequest request1;
    bool preloaded = false;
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
