/*
 * Switches one name between two looks, a label on a button and an open text field, with
 * `playerName` as the value both start from. A tap copies the name into the field. The end of
 * editing checks the text, keeps the result, goes back to the label and then reports it.
 */
#include "flow/settings/PlayerNameEditor.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/InputField.h"
#include "foundation/game/GameCommon.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(PlayerNameEditor);

void PlayerNameEditor::Describe(Engine::Fields& fields) {
    fields("playerNameButton", playerNameButton)("playerNameLabel", playerNameLabel)("playerNameInput",
                                                                                     playerNameInput);
}

void PlayerNameEditor::Awake() {
    playerNameButton->AddListener(*this, [this] { OnButtonPlayerName(); });
    playerNameInput->onEndEdit.Add(*this, &PlayerNameEditor::OnPlayerNameInputEndEdit);
    ShowLabel();
}

void PlayerNameEditor::SetPlayerName(std::string_view name) {
    // Also closes an open field without taking its text, and raises no OnNameChanged, so owners
    // can set a name without hearing it back.
    playerName = name;
    ShowLabel();
}

void PlayerNameEditor::OnButtonPlayerName() {
    try {
        playerNameInput->Object().SetActive(true);
        playerNameInput->SetValue(playerName, false);
        playerNameInput->BeginEditing();
        // While the field is open a tap on the button must not start over, as that would replace
        // the typed text with the old name.
        playerNameButton->SetInteractable(false);
        playerNameLabel->Object().SetActive(false);
    } catch (const std::exception& error) {
        Engine::Log::Error("OnButtonPlayerName: {}", error.what());
        throw;
    }
}

void PlayerNameEditor::EndEditing() {
    playerNameInput->EndEditing();
}

void PlayerNameEditor::OnPlayerNameInputEndEdit(const std::string& value) {
    try {
        playerName = GameCommon::CheckPlayerName(value);
        // The label is back before the report, so a listener finds the editor in its resting state
        // and may set another name.
        ShowLabel();
        OnNameChanged(playerName);
    } catch (const std::exception& error) {
        Engine::Log::Error("OnPlayerNameInputEndEdit: {}", error.what());
        throw;
    }
}

void PlayerNameEditor::ShowLabel() {
    playerNameInput->Object().SetActive(false);
    playerNameButton->SetInteractable(true);
    playerNameLabel->Object().SetActive(true);
    playerNameLabel->text = playerName;
}

}  // namespace Vessa
