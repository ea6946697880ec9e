/*
 * Presents the settings and turns each control into a call on `actions`, keeping no setting
 * itself. Init binds the controls once, Show writes the localized labels and the version, and the
 * owner then supplies the actions, the toggle states, the name and the user ID. Name edits arrive
 * through the shared editor, and both ways of closing meet in OnButtonContinue.
 */
#include "flow/settings/ScreenSettings.h"

#include "engine/canvas/Text.h"
#include "engine/device/Application.h"
#include "flow/account/PlatformAccountSettingsGUI.h"
#include "flow/settings/PlayerNameEditor.h"
#include "foundation/util/BuildDetails.h"
#include "ui/buttons/UIButtonToggle.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenSettings);

void ScreenSettings::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonMusic", buttonMusic)("buttonSound", buttonSound)("buttonHaptic", buttonHaptic);
    fields("playerSphereTarget", playerSphereTarget)("playerName", playerName)("accountPanel", accountPanel);
    fields("buttonPrivacySettings", buttonPrivacySettings)("buttonSocialTikTok", buttonSocialTikTok);
    fields("buttonSocialInstagram", buttonSocialInstagram)("buttonSocialDiscord", buttonSocialDiscord);
    fields("buttonCopyUserID", buttonCopyUserID)("buttonContinue", buttonContinue);
    fields("labelTitle", labelTitle)("labelPlayerName", labelPlayerName)("labelMusic", labelMusic);
    fields("labelSound", labelSound)("labelHaptic", labelHaptic)("labelPrivacySettings", labelPrivacySettings);
    fields("labelUserID", labelUserID)("labelContinue", labelContinue)("labelAppVersion", labelAppVersion);
}

void ScreenSettings::Init() {
    // Each listener looks up its action at the moment of the tap. The owner can therefore set the
    // actions after Init and replace them at each opening without binding the buttons again.
    buttonMusic->AddListener(*this, [this] { actions.onMusic(); });
    buttonSound->AddListener(*this, [this] { actions.onSound(); });
    buttonHaptic->AddListener(*this, [this] { actions.onHaptic(); });
    buttonPrivacySettings->AddListener(*this, [this] { actions.onPrivacySettings(); });
    buttonSocialTikTok->AddListener(*this, [this] { actions.onSocialTikTok(); });
    buttonSocialInstagram->AddListener(*this, [this] { actions.onSocialInstagram(); });
    buttonSocialDiscord->AddListener(*this, [this] { actions.onSocialDiscord(); });
    buttonCopyUserID->AddListener(*this, [this] { actions.onCopyUserID(); });
    buttonContinue->AddListener(*this, [this] { OnButtonContinue(); });
    // The cross says the same as Continue.
    OnWindowClose.Add(*this, [this] { OnButtonContinue(); });
    playerName->OnNameChanged = {*this, [this](const std::string& name) { actions.onNameChanged(name); }};
    if (accountPanel) {
        // A name that comes from the account panel is only displayed here. SetPlayerName does not
        // raise the editor's OnNameChanged, so this path does not call actions.onNameChanged.
        accountPanel->OnPlayerNameChanged.Add(*this, [this](const std::string& name) { SetPlayerName(name); });
    }
    UIWindow::Init();
}

void ScreenSettings::Show(bool instant) {
    Localization::Localize(labelTitle, &Localization::txtSettings);
    Localization::Localize(labelPlayerName, &Localization::txtPlayerName);
    Localization::Localize(labelMusic, &Localization::txtMusic);
    Localization::Localize(labelSound, &Localization::txtSoundFX);
    Localization::Localize(labelHaptic, &Localization::txtHaptics);
    Localization::Localize(labelPrivacySettings, &Localization::txtPrivacySettings);
    Localization::Localize(labelContinue, &Localization::txtContinue);
    // Setting the editor's own name again looks pointless but brings back the label and closes a
    // field left open from an earlier showing. The owner sets the current name after Show.
    playerName->SetPlayerName(playerName->PlayerName());
    std::string version = "v " + Engine::Application::Current().version;
    // The bundle version is added only when build details exist: version 1.4 with bundle version
    // 27 reads "v 1.4 (27)", and without details just "v 1.4".
    if (const BuildDetails* details = BuildDetails::Instance()) version += " (" + details->BundleVersion() + ")";
    labelAppVersion->text = version;
    UIWindow::Show(instant);
}

void ScreenSettings::SetPlayerName(std::string_view player1Name) {
    playerName->SetPlayerName(player1Name);
}

void ScreenSettings::SetUserID(std::string_view userID) {
    labelUserID->text = userID;
}

void ScreenSettings::OnButtonContinue() {
    // A name that is being typed counts, though the return key was not pressed.
    playerName->EndEditing();
    Hide(false);
    // Comes last because the owner may reset the actions in answer to it, and the name taken by
    // EndEditing has to go through actions.onNameChanged before that.
    actions.onContinue();
}

}  // namespace Vessa
