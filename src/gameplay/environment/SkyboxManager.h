#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
class RenderTexture;
}  // namespace Engine

namespace Vessa {
class Environment;
}

/// One world's 3D sky: far scenery, with a camera and a sun of its own, drawn behind the course (the main sky) or into
/// the texture that a portal's window shows (a view). Its camera turns with the camera it follows and rises and falls
/// with a quarter of its height, so the scenery keeps its distance but shows depth.
class SkyboxManager final : public Engine::Component {
public:
    enum class BindRole { None, Main, View };

    void Describe(Engine::Fields& fields) override;

    /// Draws behind `camera`, which then clears only its depth, in the light of `sun`.
    void BindAsMain(Engine::Camera& camera, const Engine::Light* sun);
    /// Draws what `camera` would see of this sky into `output`, with this world's own fog and ambient light.
    void BindAsView(Engine::Camera& camera, Engine::Asset<Engine::RenderTexture> output);
    void Unbind();
    [[nodiscard]] BindRole Role() const { return role; }
    [[nodiscard]] Engine::Camera* MainCamera() const { return mainCamera; }

    [[nodiscard]] const Vessa::Environment* SourceEnvironment() const { return sourceEnvironment.get(); }
    void SetSourceEnvironment(Engine::Asset<Vessa::Environment> environment);

    /// Takes a new reference height on the next frame, as after a respawn.
    void ResetFollow() { needsFollowReference = true; }

    Engine::Ref<Engine::Camera> SkyboxCamera;
    float fovOffset = 0.0f;  // degrees
    float verticalFollow = 0.25f;
    float minVerticalOffset = -50.0f;  // m from the camera's place in the sky
    float maxVerticalOffset = 100.0f;

private:
    void OnDestroy() override;
    void Claim(Engine::Camera& camera, BindRole newRole, int layer);
    void SetLayerSlot(int layer);
    void Follow(Engine::Camera& camera);
    void SwapInViewLook();
    void SwapOutViewLook();

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Light> light;
    Engine::Camera::ClearMode claimedClearMode = Engine::Camera::ClearMode::Skybox;
    BindRole role = BindRole::None;
    int layerSlot = -1;
    Engine::Asset<Vessa::Environment> sourceEnvironment;
    Vector3 motionBasePosition;
    bool motionBaseCaptured = false;
    float followReferenceY = 0.0f;
    bool needsFollowReference = true;
    // The scene's fog and ambient light, kept while a view draws with its own.
    Color savedFogColor;
    Color savedAmbient;
    bool swapOpen = false;
};
