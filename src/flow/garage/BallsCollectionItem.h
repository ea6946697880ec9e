#pragma once

#include "engine/canvas/pointer/PointerHandler.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Vessa {

/// A tile of the garage's grid: the picture of one ball, dimmed and locked until the ball is owned. A tap on it
/// shows that ball.
class BallsCollectionItem final : public Engine::Component, public Engine::PointerHandler {
public:
    /// Raised with the tile's ball when any tile is tapped.
    static inline Engine::Event<VessaSphereModels> OnSelect;

    void Describe(Engine::Fields& fields) override;

    void SetDetails(VessaSphereModels model, Engine::Asset<Engine::Sprite> sprite, bool isUnlocked,
                    bool showNotification);
    [[nodiscard]] VessaSphereModels SphereModel() const { return sphereModel; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> imageBackground;
    Engine::Ref<Engine::Image> imageBall;
    Engine::Ref<Engine::Image> imageNotification;
    Engine::Ref<Engine::Image> imageLocked;

private:
    void Awake() override;

    VessaSphereModels sphereModel = VessaSphereModels::none;
};

}  // namespace Vessa
