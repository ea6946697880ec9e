#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class RenderTexture;
class Skybox;
class Transform;
}  // namespace Engine

class SkyboxManager;

namespace Vessa {

class Environment;
namespace Shared {
class VessaTarget;
}

/// Draws one world's sky for one view: behind a camera on the screen, or into the texture that a portal's window
/// shows. It binds that world's 3D sky when it may and can, and otherwise clears to the world's flat sky with a camera
/// of its own that draws nothing else.
class SkyRenderer final : public Engine::Component {
public:
    /// Below the camera it draws behind, and further below for a texture, which must be ready before its window draws.
    static constexpr float ScreenDepthOffset = 0.5f;
    static constexpr float TextureDepthOffset = 2.0f;

    /// A renderer on "Sky.<view>" under `parent`, with its flat camera on "Sky.<view>.Flat". The main sky clears with
    /// the scene's sky; the others with their world's own.
    static SkyRenderer& Create(const std::string& viewName, Engine::Transform* parent, bool useRenderSettingsSkybox);

    [[nodiscard]] bool Allow3D() const { return allow3D; }
    void SetAllow3D(bool value);
    [[nodiscard]] bool AllowFlat() const { return allowFlat; }
    void SetAllowFlat(bool value);
    /// Something else draws this sky, so nothing is drawn here.
    [[nodiscard]] bool ExternalSky() const { return externalSky; }
    void SetExternalSky(bool value);
    void SetTarget(Engine::Ref<Engine::Camera> newTarget);
    /// The camera a 3D sky follows in place of the target, bound as its overlay or not.
    void SetTarget3D(Engine::Ref<Engine::Camera> camera, bool overlay);
    /// None draws to the screen behind the target.
    void SetOutput(Engine::Asset<Engine::RenderTexture> texture);
    void SetVisible(bool value);
    [[nodiscard]] bool Visible() const { return visible; }
    /// The world to show; `flatOverride`, when set, is the flat sky in place of the world's.
    void SetEnvironment(Engine::Asset<Environment> env, Engine::Asset<Engine::Material> flatOverride = nullptr);
    /// Offers a 3D sky, which is bound when it is this world's and binding succeeds; tried again at each call until it
    /// is.
    void SetInstance(Engine::Ref<SkyboxManager> sky, Engine::Ref<Shared::VessaTarget> vessaTarget);
    void ReleaseInstance(const SkyboxManager* sky);
    /// The sky is drawn by a 3D sky, here or elsewhere.
    [[nodiscard]] bool Is3D() const;
    /// Whether the flat camera draws.
    [[nodiscard]] bool IsFlat() const;
    [[nodiscard]] Engine::Camera* FlatCamera() const { return skyCamera; }
    void Clear();

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Apply();
    bool Bind3D(Engine::Camera& follow, bool overlay);
    void Unbind3D();
    void Claim(Engine::Camera* camera);
    void GiveUpClaim();
    void ShowFlatSky();

    Engine::Ref<Engine::Camera> skyCamera;
    Engine::Ref<Engine::Skybox> skyboxComponent;
    bool useRenderSettingsSkybox = false;
    Engine::Ref<Engine::Camera> target;
    Engine::Asset<Engine::RenderTexture> output;
    Engine::Asset<Environment> environment;
    Engine::Asset<Engine::Material> flatOverride;
    bool visible = true;
    bool allowFlat = true;
    bool externalSky = false;
    bool allow3D = true;
    Engine::Ref<Engine::Camera> claimedCamera;
    Engine::Ref<SkyboxManager> instance;
    Engine::Ref<Shared::VessaTarget> vessa;
    Engine::Ref<Engine::Camera> target3D;
    bool target3DOverlay = false;

    // What the bound 3D sky was bound with.
    bool boundOverlay = false;
    Engine::Ref<SkyboxManager> boundInstance;
    Engine::Ref<Engine::Camera> boundTarget;
    Engine::Asset<Engine::RenderTexture> boundOutput;
    Engine::Ref<Shared::VessaTarget> boundVessa;
    Engine::Asset<Environment> boundEnvironment;
    Engine::Asset<Engine::Material> boundFlat;
};

}  // namespace Vessa
