#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Vessa {

/// The 3D part of the worlds collection: the camera that draws the packs and cards over the screens, and the camera
/// that flies into a world just unlocked.
class ScreenWorldsCollection3D final : public Engine::Component {
public:
    static constexpr float worldCameraWideFov = 160.0f;
    static constexpr float worldCameraFovNarrowing = 70.0f;

    void Describe(Engine::Fields& fields) override;

    void ShowWorldCameraAni();
    void StopWorldCameraAni() { worldCameraAni.Kill(); }
    void SetWorldCameraSize(float value);

    Engine::Ref<Engine::Camera> theCamera;
    Engine::Ref<Engine::Camera> worldCamera;

private:
    void OnDisable() override { StopWorldCameraAni(); }

    Engine::Tween worldCameraAni;
};

}  // namespace Vessa

namespace ResourceHandler {
Engine::Ref<Vessa::ScreenWorldsCollection3D> LoadWorldsCollection3D();
}  // namespace ResourceHandler
