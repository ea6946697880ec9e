#pragma once

#include "engine/core/Action.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

/// A ball to pick, as a button: its picture stands in `sphereContainer`. It answers its taps only while it is enabled.
class SphereDisplay final : public UIButton {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActions(Engine::Action<> onSelect);
    [[nodiscard]] Engine::Transform& SphereContainer() const { return *sphereContainer; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnButton();

    Engine::Action<> OnSelect;
    Engine::Ref<Engine::Transform> sphereContainer;
};

}  // namespace Vessa
