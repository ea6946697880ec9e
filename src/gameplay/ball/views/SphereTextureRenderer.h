#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Vessa {

/// Names the camera that draws a ball into a texture, for a template that needs to point at it; it does nothing itself,
/// so there is nothing of it for a developer scene to show.
class SphereTextureRenderer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("renderCamera", renderCamera); }

    Engine::Ref<Engine::Camera> renderCamera;
};

}  // namespace Vessa
