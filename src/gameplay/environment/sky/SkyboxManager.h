#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
class Material;
class RenderTexture;
}  // namespace Engine

namespace Vessa {
class Environment;
class Gameplay;
namespace Shared {
class VessaTarget;
}
}  // namespace Vessa

/// One world's 3D sky: far scenery, with a camera and a sun of its own, drawn behind the course (the main sky) or into
/// the texture that a portal's window shows (a view). Its camera turns with the camera it follows and rises and falls
/// with a quarter of the ball's height, so the scenery keeps its distance but shows depth. Only one sky at a time may
/// be a view.
class SkyboxManager final : public Engine::Component {
public:
    enum class BindRole { None, Main, View };

    void Describe(Engine::Fields& fields) override;

    /// Draws behind `camera`, which then clears only its depth. As an overlay it draws just under that camera.
    void BindMain(Engine::Camera& camera, Engine::Ref<Vessa::Shared::VessaTarget> target = nullptr,
                  bool overlay = false);
    /// Binds it behind `camera` as `BindMain` does, but leaves it where it is, inactive until something activates it.
    void Init(Engine::Camera& camera, Engine::Ref<Vessa::Shared::VessaTarget> target = nullptr);
    /// Draws what `camera` would see of this sky into `output`, with this world's own fog and ambient light. Refused
    /// while another sky is the view.
    bool BindView(Engine::Camera& camera, Engine::Asset<Engine::RenderTexture> output,
                  Engine::Ref<Vessa::Shared::VessaTarget> target = nullptr);
    /// Gives the binding up and puts the sky away, inactive, until it is bound again.
    void Unbind();
    /// Gives the binding up and leaves the sky where it is, as when its owner goes.
    void ReleaseBinding();
    /// Gives the binding up and destroys the sky.
    void Discard();
    [[nodiscard]] BindRole Role() const { return role; }
    [[nodiscard]] Engine::Camera* MainCamera() const { return mainCamera; }
    [[nodiscard]] static SkyboxManager* ViewSlotOwner();

    [[nodiscard]] const Vessa::Environment* SourceEnvironment() const { return sourceEnvironment.get(); }
    void SetSourceEnvironment(Engine::Asset<Vessa::Environment> environment);
    /// As a view, the sky camera also clears to `flatSky` and draws under `ambient`.
    void SetViewSky(const Engine::Asset<Engine::Material>& flatSky, Color ambient);
    void SetRendering(bool rendering);
    /// Turns the sky's own sun as the scene's sun is turned.
    void MatchSun(const Engine::Light& sun);

    /// Starts the height follow afresh from the ball's next height, as after a respawn.
    void ResetFollow();
    [[nodiscard]] float VerticalOffset() const { return verticalOffset; }

    Engine::Ref<Engine::Camera> SkyboxCamera;
    float fovOffset = 0.0f;  // degrees
    float verticalFollow = 0.25f;
    float minVerticalOffset = -50.0f;  // m from the camera's place in the sky
    float maxVerticalOffset = 100.0f;
    bool enableFog = true;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;  // m, for the sky camera only
    float fogEndDistance = 300.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Bind(BindRole newRole, Engine::Camera& camera, Engine::Ref<Vessa::Shared::VessaTarget> target,
              bool activate = true);
    void BindAsMain(Engine::Camera& camera, Engine::Ref<Vessa::Shared::VessaTarget> target, bool overlay,
                    bool activate);
    void SetLayerSlot(int layer);
    void Subscribe();
    void Unsubscribe();
    void AddCameraHooks();
    void LateUpdate() override;
    void TurnWithCamera();
    void ApplyOffset();
    void ClaimMainCamera();
    void ReleaseClaim();

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Camera> claimedCamera;
    /// Every sky template carries one light, which takes the layer of the sky's role and follows the sun.
    Engine::Ref<Engine::Light> light;
    BindRole role = BindRole::None;
    int layerSlot = -1;
    bool motionInitialized = false;
    int lastUnboundFrame = -100;
    Engine::Asset<Vessa::Environment> sourceEnvironment;
    Color viewAmbient;
    bool ambientOverride = false;
    Engine::Ref<Vessa::Shared::VessaTarget> vessaTarget;
    Engine::Ref<Vessa::Gameplay> gameplay;
    bool motionBaseCaptured = false;
    Vector3 motionBasePosition;
    float verticalOffset = 0.0f;
    float followReferenceY = 0.0f;
    bool needsFollowReference = true;
};
