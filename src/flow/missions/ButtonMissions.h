#pragma once

#include "engine/animation/Tween.h"
#include "ui/buttons/UIButton.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

class CheckmarkMask;

namespace Vessa {

class UINotificationBadge;

/// Home's missions button. It blinks a badge while missions wait to be shown, and draws a check when one is done: in
/// place at home, or flying in at the edge of the screen during a run.
class ButtonMissions final : public UIButton {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIButton::Show;
    void Show(bool instant) override;

    void StartNotification();
    void StopNotification();
    /// `inPlace`: at home; otherwise it flies in, checks and flies out.
    void ShowCheckNotification(bool inPlace);
    [[nodiscard]] bool IsChecking() const;

private:
    void OnDisable() override;
    void SetCheckAlpha(float alpha);
    void SetCheckFill(float fill);

    Engine::Ref<Engine::RectTransform> listContainer;
    Engine::Ref<Engine::RectTransform> checkContainer;
    Engine::Ref<Engine::CanvasGroup> listGroup;
    Engine::Ref<Engine::CanvasGroup> checkGroup;
    Engine::Ref<CheckmarkMask> checkmark;
    Engine::Ref<Engine::SceneObject> buttonNotification;
    Engine::Tween checkAnimation;
    Vector2 pos0;
    Vector2 pos1;
    /// Where home keeps it, which a flight leaves.
    std::optional<Vector2> homePosition;
};

}  // namespace Vessa
