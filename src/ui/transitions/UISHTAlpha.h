#pragma once

#include "ui/transitions/UIShowHideTransition.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

/// Fades the whole object.
class UISHTAlpha : public UIShowHideTransition {
protected:
    void Init() override;
    void Apply(float value) override;

private:
    Engine::Ref<Engine::CanvasGroup> group;
};
