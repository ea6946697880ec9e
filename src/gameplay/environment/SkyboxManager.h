#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
}

namespace Vessa {
class Environment;
}

/// One world's 3D sky: far scenery, with a camera and a sun of its own, drawn behind the course. Its camera turns with
/// the game camera and follows a quarter of its rises and falls, so the scenery keeps its distance but shows depth.
class SkyboxManager final : public Engine::Component {
public:
    enum class BindRole { None, Main, View };

    void Describe(Engine::Fields& fields) override;

    /// Draws behind `camera`, which then clears only its depth, in the light of `sun`.
    void BindAsMain(Engine::Camera& camera, const Engine::Light* sun);
    void Unbind();
    [[nodiscard]] BindRole Role() const { return role; }
    [[nodiscard]] Engine::Camera* MainCamera() const { return mainCamera; }

    [[nodiscard]] const Vessa::Environment* SourceEnvironment() const { return sourceEnvironment; }
    void SetSourceEnvironment(const Vessa::Environment* environment) { sourceEnvironment = environment; }

    /// Takes a new reference height on the next frame, as after a respawn.
    void ResetFollow() { needsFollowReference = true; }

    Engine::Ref<Engine::Camera> SkyboxCamera;
    float fovOffset = 0.0f;  // degrees
    float verticalFollow = 0.25f;
    float minVerticalOffset = -50.0f;  // m from the camera's place in the sky
    float maxVerticalOffset = 100.0f;

private:
    void OnDestroy() override;
    void Follow(Engine::Camera& camera);

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::Light> light;
    Engine::Camera::ClearMode claimedClearMode = Engine::Camera::ClearMode::Skybox;
    BindRole role = BindRole::None;
    const Vessa::Environment* sourceEnvironment = nullptr;
    Vector3 motionBasePosition;
    bool motionBaseCaptured = false;
    float followReferenceY = 0.0f;
    bool needsFollowReference = true;
};
