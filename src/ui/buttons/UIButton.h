#pragma once

#include "engine/canvas/pointer/PointerHandler.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Vessa {

/// The game's button: the canvas button of its object, with a click and a light buzz at every tap.
class UIButton : public UIItem, public Engine::PointerHandler {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void Refresh() override;

    /// A method is never registered twice.
    template <class T, class Call>
    void AddListener(T& owner, Call call) {
        if constexpr (std::is_member_function_pointer_v<Call>) RemoveListener(owner, call);
        Clicks().Add(owner, call);
    }
    template <class Method>
    void RemoveListener(const Engine::Owner& owner, Method method) {
        Clicks().Remove(owner, method);
    }
    /// One more listener, which replaces the last one given this way: for the callback that a screen was handed.
    void SetAction(Engine::Action<> value) { action = std::move(value); }

    [[nodiscard]] bool IsInteractable() const;
    virtual void SetInteractable(bool state);

    void OnPointerDown(const Engine::PointerEvent&) override { MoveFace(0.0f); }
    void OnPointerUp(const Engine::PointerEvent&) override { MoveFace(moveOffset); }

protected:
    [[nodiscard]] Engine::Button& CanvasButton() const;
    [[nodiscard]] Engine::Event<>& Clicks() const;

    /// A touch area larger than the face.
    Engine::Ref<Engine::RectTransform> hotspot;
    bool autosizeHotspot = true;
    /// The face, `moveTarget`, stands `moveOffset` high and goes down while it is pressed.
    bool moveVertical = false;
    Engine::Ref<Engine::RectTransform> moveTarget;
    float moveOffset = 5.0f;

private:
    void ButtonPermanentAction();
    void MoveFace(float height);

    Engine::Action<> action;
};

}  // namespace Vessa
