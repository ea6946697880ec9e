#pragma once

#include "engine/scene/Component.h"

namespace TelvaneX {

/// An on-screen control for one direction of the d-pad.
class DPadButton {
public:
    virtual ~DPadButton() = default;
    [[nodiscard]] virtual bool IsPressed() const = 0;
};

/// An on-screen control for one axis of the d-pad.
class DPadSlider {
public:
    virtual ~DPadSlider() = default;
    [[nodiscard]] virtual Vector2 GetValue() const = 0;
};

/// Reports a direction in every frame, from the buttons or the sliders as `GameConfig::INPUT_TYPE` says.
class DPadInput final : public Engine::Component {
public:
    enum class Direction { up, down, left, right };

    Engine::Event<const Vector2&> OnDPad;

    /// A control replaces the one that had its place, and outlasts any `DPadInput`.
    static void RegisterButton(Engine::Ref<DPadButton> button, Direction direction);
    static void RegisterSlider(Engine::Ref<DPadSlider> slider, Direction direction);

    static bool IsPressed(Direction direction);
    static Vector2 GetDPadButtonsInput();
    static Vector2 GetDPadSlidersInput();
    static Vector2 GetArrowKeysInput();

private:
    void Update() override;

    Vector2 input;
};

}  // namespace TelvaneX
