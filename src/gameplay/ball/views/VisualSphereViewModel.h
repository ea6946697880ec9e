#pragma once

#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {

/// The view of one ball model: it fixes the model that the view carries, and with it the folder its parts come
/// from, and the yaw in degrees that turns the model's face to the camera where it is shown standing.
template <VessaSphereModels model, int yawOffset = 0>
class VisualSphereViewModel : public VisualSphereView {
public:
    void SetSphereName() override {
        sphereModel = model;
        sphereName.clear();
    }
    [[nodiscard]] float GetRotationOffsetY() const override { return static_cast<float>(yawOffset); }
};

}  // namespace Vessa
