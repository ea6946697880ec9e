#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/pointer/PointerHandler.h"

namespace Engine {

/// What buttons, toggles, sliders and input fields share. Its rectangle catches touches, with or without a graphic.
/// One that is not interactable still catches them; one that is disabled lets them go on to what holds it.
class Control : public CanvasElement, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] bool CatchesTouches() const override { return true; }

    /// Its own switch.
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it would react now: its own switch is on, and those of the groups above it.
    [[nodiscard]] bool Reacts() const;
    [[nodiscard]] bool IsPressed() const { return isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Graphic> targetGraphic;
    /// Darkens the target while it is pressed, and greys it while the control is not interactable.
    bool tintsTarget = true;

protected:
    void OnEnable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    bool interactable = true;
    bool isPressed = false;
};

}  // namespace Engine
