#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"

namespace Engine {
class ColorGrading;
class SceneObject;
}  // namespace Engine

namespace Vessa {

/// The colour grading that a road trip's glasses put on the game camera.
class RoadTripLook final : public Engine::Owner {
public:
    /// Blends in or out over `duration` seconds, after `delay`. `lut` is the road trip's number.
    void SetActive(Engine::SceneObject& camera, bool state, int lut, float duration, float delay);
    [[nodiscard]] bool IsActive() const { return isActive; }

    void StopLutBlendAnimation() { lutBlendAnimation.Kill(); }
    void DestroyLutEffect();
    /// 0 shows the look fully, 1 not at all.
    void SetLutBlendAmount(float value);

private:
    Engine::Ref<Engine::ColorGrading> lutEffect;
    Engine::Tween lutBlendAnimation;
    bool isActive = false;
};

}  // namespace Vessa
