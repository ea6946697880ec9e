#pragma once

#include "engine/scene/Component.h"

/// Bobs a menu button and its label, and sweeps a light across it.
class UIButtonAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Stops it at rest.
    void DoPressAnimation();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ResetPositions();
    [[nodiscard]] float ShineReach() const;

    Engine::Ref<Engine::Transform> shine;
    Engine::Ref<Engine::Transform> labelRT;
    Vector2 restPosition;
    Vector2 labelRestPosition;
};
