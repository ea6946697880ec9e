#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Camera;
class Image;
class Text;
class TrailRenderer;
}  // namespace Engine

namespace Vessa {

/// The hint that shows how to steer: a hand swipes across the screen, turned towards where the ball should go.
class ScreenGameplayHelp final : public UIItem {
public:
    static constexpr float strokeSeconds = 0.8f;
    static constexpr float reach = 300.0f;  // units either side of the middle

    /// Degrees from the screen's right to the way from the ball to the target; from behind the camera, turned round.
    [[nodiscard]] static float AngleBetween(Vector3 ballOnScreen, Vector3 targetOnScreen);
    /// The hand's opacity along its stroke: it appears over the first tenth and vanishes over the last twentieth.
    [[nodiscard]] static float HandAlphaAt(float value);

    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void ShowLabel(bool state);
    [[nodiscard]] float GetAngle() const;
    void StartHand();
    void StopHand();
    void SetHandTransition(float value);

    Engine::Ref<Engine::SceneObject> ball;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Engine::Camera> gameCamera;
    bool rotate = false;
    /// Hides the hint when the hand next reaches the end of its stroke.
    bool doHide = false;

private:
    void Update() override;

    Engine::Ref<Engine::RectTransform> handContainer;
    Engine::Ref<Engine::RectTransform> hand;
    Engine::Ref<Engine::Image> handImage;
    Engine::Ref<Engine::TrailRenderer> handTrail;
    Engine::Ref<Engine::Text> label;
    Engine::Tween handTween;
};

}  // namespace Vessa
