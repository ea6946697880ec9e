#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "flow/rewards/SlotsReward.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Camera;
class Renderer;
class Text;
}  // namespace Engine

namespace Vessa {

class SlotsBehaviour;
class UIButton;

/// The slot machine's screen. It borrows the machine's visual and brings it in front of a camera of its own, which
/// follows the game's camera, dims the world behind it, and offers Spin, then the prize of each reel and Collect.
/// It holds no rules: its mediator decides and pays.
class UISlotMachine final : public UIItem {
public:
    static constexpr Vector3 slotsEndPosition{0.0f, -0.77f, 1.6f};  // in the camera's space
    static constexpr float backgroundAlpha = 0.85f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void Hide(bool instant) override;

    /// An empty action makes its button do nothing.
    void SetActions(Engine::Action<> onSpin, Engine::Action<> onCollect);
    /// Borrows the visual and, when `animated`, brings it before the camera and then offers Spin.
    void SetDetails(Engine::Ref<Engine::Camera> camera, Engine::Ref<SlotsBehaviour> visual, bool animated);
    /// Hides Collect at once; with `state` shows the prizes, then Collect.
    void ShowCollect(bool state);
    void SetPrizeDetails(const SlotsReward& reward);
    void HideSpin();

    // 0..1, the steps of the show.
    void SetBackgroundTransition(float value);
    void SetSlotsTransition(float value);

    Engine::Ref<Engine::Camera> theCamera;
    /// A dark veil before the camera, behind the machine.
    Engine::Ref<Engine::Renderer> background;
    Engine::Ref<UIButton> buttonSpin;
    Engine::Ref<UIButton> buttonCollect;
    Engine::Ref<Engine::SceneObject> prizesContainer;
    struct PrizeCell {
        Engine::Ref<Engine::SceneObject> cell;
        Engine::Ref<Engine::Text> label;
        Engine::Ref<Engine::SceneObject> iconCoin;
        Engine::Ref<Engine::SceneObject> iconTicket;
        Engine::Ref<Engine::SceneObject> iconRVTicket;
    };
    std::array<PrizeCell, 3> prizes;

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1.0f};
    };

    void LateUpdate() override;
    /// The camera was taken out of the screen, so it goes with it by hand.
    void OnDestroy() override;
    void OnButtonSpin();
    void OnButtonCollect();

    Engine::Action<> OnSpin;
    Engine::Action<> OnCollect;
    Engine::Ref<Engine::Camera> copyCamera;
    Engine::Ref<SlotsBehaviour> slots;
    Pose slotsStart;
    Pose slotsEnd{slotsEndPosition, Math::Euler(0.0f, 180.0f, 0.0f)};
    Engine::Tween showAni;
};

}  // namespace Vessa
