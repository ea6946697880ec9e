#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Vessa {

class DropdownField;
class PropertySetter;
class SettingsHolder;

/// The ball's tuning panel of a prototype scene: six values kept between runs, applied to the player's ball when the
/// panel closes. Game time stands still while it is open.
class SettingsController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateProperties();
    void ShowSettingsPanel();
    void HideSettingsPanel();
    [[nodiscard]] bool IsPanelShown() const { return panelShown; }
    /// Lets time run again, and loads the scene of that name in place of this one.
    static void LoadLevel(std::string_view levelName);

private:
    void Awake() override;
    void Start() override;
    void OnGui() override;

    Engine::Ref<PropertySetter> propertySetter;
    Engine::Ref<SettingsHolder> settingsHolder;
    Engine::Ref<DropdownField> presetField;  // which preset "Load preset" loads
    bool panelShown = false;
};

}  // namespace Vessa
