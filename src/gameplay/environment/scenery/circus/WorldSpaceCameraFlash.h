#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Vessa {

/// A camera's flash somewhere in a sky: a small billboard that turns to the sky's camera, pops up, holds for an
/// instant and fades. It goes off by itself whenever it has been idle for `repeatInterval`; with `repeat` its first
/// go comes after `startDelay` instead.
class WorldSpaceCameraFlash final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void StartFlash();
    void EndFlash();
    void SetStrength(float strength);
    [[nodiscard]] bool IsFlashing() const { return isFlashing; }
    [[nodiscard]] float Seconds() const { return riseTime + holdTime + fadeTime; }

private:
    void Awake() override;
    void LateUpdate() override;
    [[nodiscard]] float Level() const;

    Engine::Ref<Engine::MeshRenderer> flashBillboardRenderer;
    Color color{1.0f, 0.96f, 0.82f, 1.0f};
    float brightness = 1.0f;
    Engine::Ref<Engine::Camera> targetCamera;
    bool autoDetectSkyboxCamera = true;
    float riseTime = 0.012f;  // s
    float holdTime = 0.035f;
    float fadeTime = 0.18f;
    bool useUnscaledTime = false;
    bool repeat = true;
    float startDelay = 1.0f;
    bool randomStartDelay = false;
    Vector2 randomStartDelayRange{2.0f, 20.0f};
    float repeatInterval = 10.0f;
    bool randomRepeatInterval = false;
    Vector2 randomRepeatIntervalRange{5.0f, 25.0f};

    Engine::Asset<Engine::Material> flashMaterial;
    Engine::Ref<Engine::Transform> visual;
    float elapsed = 0.0f;
    bool isFlashing = false;
    bool isStarting = false;
};

}  // namespace Vessa
