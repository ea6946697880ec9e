#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// A control that is tapped.
class Button final : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace Engine
