#pragma once

#include "gameplay/obstacles/skinned/SkinView.h"

namespace Vessa {

/// The view of a slider's skin, a disc or star that runs along its path, scaled to the slider.
class SkinSlider : public SkinView {
public:
    void SetSize(float size) { ResetPose(Vector3(size)); }
};

/// A slider whose blade spins about its own x as it runs, whether or not the level does.
class SkinSliderSawblade final : public SkinSlider {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Transform> blade;
    float speed = 360.0f;  // degrees a second

private:
    void Update() override;
};

}  // namespace Vessa
