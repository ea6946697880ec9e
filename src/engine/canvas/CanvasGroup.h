#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, disables or lets touches through its object and everything below it.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1.0f;
    /// Without it, controls still catch touches but do not react.
    bool interactable = true;
    bool takesTouches = true;
};

}  // namespace Engine
