#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

class PropertySetter;

/// The ball's tuning panel of a prototype scene: six values kept between runs, applied to the player's ball when the
/// panel closes. Game time stands still while it is open.
class SettingsController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateProperties();
    void ShowSettingsPanel();
    void HideSettingsPanel();
    [[nodiscard]] bool IsPanelShown() const { return panelShown; }

private:
    void Awake() override;
    void Start() override;
    void OnGui() override;

    Engine::Ref<PropertySetter> propertySetter;
    bool panelShown = false;
    int preset = 0;
};

}  // namespace Vessa
