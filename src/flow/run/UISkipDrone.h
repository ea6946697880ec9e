#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Vessa {

class SkipDrone;
class UIButton;

/// The skip drone's own part of the HUD: the button with which a drone that waits on the screen is sent to carry
/// the ball. The run shows it with the drone and hides it when the run ends.
class UISkipDrone final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Draws before the run's camera, with its use button hidden.
    void PrepareForGame(Engine::Ref<Engine::Camera> camera);
    void SetActive(bool state);

    Engine::Ref<SkipDrone> skipDrone;
    Engine::Ref<UIButton> buttonUseDrone;

private:
    Engine::Ref<Engine::Camera> gameCamera;
    /// A canvas of its own, when the element is drawn among the scene rather than on the HUD.
    Engine::Ref<Engine::Canvas> canvas;
};

}  // namespace Vessa
