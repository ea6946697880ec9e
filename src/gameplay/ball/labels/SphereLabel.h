#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Vessa {

/// A world-space canvas over a ball that always reads the right way round in the game camera.
class SphereLabel : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> canvas;

protected:
    void OnEnable() override;
    void LateUpdate() final;
    /// Writes the texts, after the frame's updates.
    virtual void Refresh() = 0;

    Engine::Ref<Engine::Camera> theCamera;
};

}  // namespace Vessa
