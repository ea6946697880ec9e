#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Vessa {

class LivesDisplay;
class VisualSphereLifeRTController;
class VisualSphereView;

/// Holds the picture of the spare ball that the lives display shows: the player's ball, drawn by a camera of its
/// own into a texture. The ball stands at this object, and hops each time the display counts a life more.
class UILifeSphereRenderer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The ball on show, or none without a controller.
    [[nodiscard]] Engine::Ref<VisualSphereView> sphereView() const;
    [[nodiscard]] VessaSphereModels GetSphereModel() const;

    Engine::Asset<Engine::RenderTexture> renderTexture;
    Engine::Ref<Engine::Camera> cam;
    /// Given by whoever shows the display, which lays the ball of its choice here.
    Engine::Ref<VisualSphereLifeRTController> visualSphereController;

private:
    void Awake() override;
    void LateUpdate() override { StandApart(); }
    /// Wherever the display is and whatever the size of its canvas, the ball and its camera stand at `standAt`, at
    /// their own size.
    void StandApart();
    void PlayLifeGained();

    Engine::Ref<LivesDisplay> livesDisplay;
    /// Where the display shows the texture.
    Engine::Ref<Engine::RawImage> picture;
    /// Its side in pixels.
    int pictureSize = 192;
    /// Far from the world, where no other camera looks.
    Vector3 standAt{0.0f, -5000.0f, 0.0f};
};

}  // namespace Vessa
