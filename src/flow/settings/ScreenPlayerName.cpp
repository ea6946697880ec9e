/*
 * Shows the name editor alone in a window and passes its results on to whoever called SetActions.
 * The listeners are bound once in Init, and Show starts a short delay after which the field opens
 * as if tapped. Continue and the window's own close take the same way out.
 */
#include "flow/settings/ScreenPlayerName.h"

#include "engine/canvas/Text.h"
#include "flow/settings/PlayerNameEditor.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenPlayerName);

namespace {
constexpr float inputOpenDelay = 0.2f;  // s
}  // namespace

void ScreenPlayerName::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonContinue", buttonContinue)("labelTitle", labelTitle)("labelContinue", labelContinue);
    fields("playerName", playerName);
}

void ScreenPlayerName::Init() {
    buttonContinue->AddListener(*this, [this] { OnButtonContinue(); });
    OnWindowClose.Add(*this, [this] { OnButtonContinue(); });
    // The lambda reads the member when it runs, so this one binding serves whatever handler
    // SetActions puts there later.
    playerName->OnNameChanged = {*this, [this](const std::string& name) { OnNameChanged(name); }};
    UIWindow::Init();
}

void ScreenPlayerName::Show(bool instant) {
    Localization::Localize(labelTitle, &Localization::txtPlayerName);
    Localization::Localize(labelContinue, &Localization::txtContinue);
    playerName->SetPlayerName(playerName->PlayerName());
    UIWindow::Show(instant);
    tween = Engine::DelayedCall(*this, inputOpenDelay, [this] { playerName->OnButtonPlayerName(); });
}

void ScreenPlayerName::Hide(bool instant) {
    // A window closed within the first 0.2 s would otherwise still open its field after hiding.
    tween.Kill();
    UIWindow::Hide(instant);
}

void ScreenPlayerName::SetActions(Engine::Action<const std::string&> onNameChanged, Engine::Action<> onContinue) {
    OnNameChanged = std::move(onNameChanged);
    OnContinue = std::move(onContinue);
}

void ScreenPlayerName::SetPlayerName(std::string_view player1Name) {
    playerName->SetPlayerName(player1Name);
}

void ScreenPlayerName::OnButtonContinue() {
    // Ended before OnContinue, whose handler may clear the callbacks: the typed name has to be
    // reported while OnNameChanged is still set.
    playerName->EndEditing();
    Hide(false);
    OnContinue();
}

}  // namespace Vessa
