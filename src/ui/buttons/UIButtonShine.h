#pragma once

#include "engine/animation/Tween.h"
#include "ui/buttons/UIButton.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Vessa {

/// A button that asks to be pressed: it bobs, and a light sweeps across it. It is grey and still while it is disabled.
class UIButtonShine : public UIButton {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIButton::Show;
    void Show(bool instant) override;
    void SetInteractable(bool state) override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    void SetBgColor(Color color);
    void SetNotInteractableColor(Color color) { notInteractableColor = color; }
    /// s before the first sweep of light.
    [[nodiscard]] float ShineDelay() const { return shineDelay; }

protected:
    void OnEnable() override { RestartAnimations(); }
    void OnDisable() override;

private:
    void RestartAnimations();
    void StartBob();
    void StopBob();
    void StartShine();
    void StopShine();
    void PaintBackground();

    bool autoMove = false;
    float autoMoveDelay = 0.5f;  // s
    float shineDelay = 0.5f;     // s
    Engine::Ref<Engine::RectTransform> shine;
    Engine::Ref<Engine::Image> bg;
    Color bgColor = Color::white;
    Color notInteractableColor = Color::Hex(0xAAAAAA);
    Engine::Tween bob;
    Engine::Tween sweep;
};

}  // namespace Vessa
