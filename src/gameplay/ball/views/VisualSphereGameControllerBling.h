#pragma once

#include "gameplay/ball/views/VisualSphereGameController.h"

namespace Vessa {

class VisualSphereViewBling;

/// The bling ball in play: it follows its ball like any other, and turns the ball's ring back at half the roll.
class VisualSphereGameControllerBling final : public VisualSphereGameController {
public:
    void SetView(Engine::Ref<VisualSphereView> sphereView) override;

protected:
    void UpdateVessa() override;

private:
    Engine::Ref<VisualSphereViewBling> viewBling;
};

}  // namespace Vessa
