#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Bobs a menu button and its label, and sweeps a light across it.
class UIButtonAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Stops it at rest.
    void DoPressAnimation();

private:
    struct Rest {
        Vector2 button;
        Vector2 label;
    };

    void OnEnable() override;
    void OnDisable() override;
    void ResetPositions();
    [[nodiscard]] float ShineReach() const;

    Engine::Ref<Engine::Transform> shine;
    Engine::Ref<Engine::Transform> labelRT;
    /// Taken at the first reset, once the layout has placed the button. The places are anchored ones, which a new
    /// size of the screen leaves as they are, so the bob stays about where the layout puts the button.
    std::optional<Rest> rest;
};
