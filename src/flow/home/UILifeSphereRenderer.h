#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Vessa {

class VisualSphereLifeRTController;
class VisualSphereView;

/// Holds the picture of the spare ball that the lives display shows: the player's ball, drawn by a camera of its
/// own into a texture.
class UILifeSphereRenderer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The ball on show, or none without a controller.
    [[nodiscard]] Engine::Ref<VisualSphereView> sphereView() const;
    [[nodiscard]] VessaSphereModels GetSphereModel() const;

    Engine::Asset<Engine::RenderTexture> renderTexture;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<VisualSphereLifeRTController> visualSphereController;
};

}  // namespace Vessa
