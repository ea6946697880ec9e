#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Telvane {

/// Covers the game while an ad plays, and offers a way out in case the ad never reports back. It runs on real time.
class AdControllerUI final : public Engine::Component {
public:
    static Engine::Ref<AdControllerUI> Create(Engine::Transform& parent);

    void Describe(Engine::Fields& fields) override;
    /// A view that is open already keeps its close handler and its delay.
    void ShowUnderAdView(bool show, Engine::Action<> onClose = {}, float buttonDelay = 0.0f);
    bool IsOpen() const { return canvas->IsActiveSelf(); }
    void OnButtonClose();

private:
    void Awake() override;
    void Update() override;

    Engine::Ref<Engine::SceneObject> canvas;
    Engine::Ref<Engine::Button> buttonClose;
    Engine::Ref<Engine::Transform> spinner;
    Engine::Action<> underAdOnClose;
    Engine::Tween closeButtonEntrance;
};

}  // namespace Telvane
