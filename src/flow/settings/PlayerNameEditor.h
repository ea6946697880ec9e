#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace Engine {
class InputField;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// The name on a button that turns into a text field when tapped; the settings and the name window share it. When
/// the editing ends, the name is made fit to show and reported.
class PlayerNameEditor final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetPlayerName(std::string_view name);
    [[nodiscard]] const std::string& PlayerName() const { return playerName; }
    void OnButtonPlayerName();
    /// Takes what was typed so far, as the return key would.
    void EndEditing();
    /// Bound to the end of the field's editing.
    void OnPlayerNameInputEndEdit(const std::string& value);

    Engine::Action<const std::string&> OnNameChanged;

private:
    void Awake() override;
    void ShowLabel();

    Engine::Ref<UIButton> playerNameButton;
    Engine::Ref<Engine::Text> playerNameLabel;
    Engine::Ref<Engine::InputField> playerNameInput;
    std::string playerName;
};

}  // namespace Vessa
