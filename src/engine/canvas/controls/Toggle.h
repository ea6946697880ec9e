#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// A switch that a tap turns over. It shows one object while it is on and another while it is off.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetIsOn(bool value, bool notify = true);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> onValueChanged;

private:
    void Awake() override;
    void Show() const;

    bool isOn = false;
    Ref<SceneObject> whenOn;
    Ref<SceneObject> whenOff;
};

}  // namespace Engine
