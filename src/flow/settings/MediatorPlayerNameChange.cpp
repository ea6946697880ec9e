/*
 * Runs the name window for another screen: it opens the window, stores a changed name in the
 * economy and copies it to the caller's label. Create hands its arguments on for Init, which binds
 * the window's callbacks to this mediator. They stay bound until OnDestroyMediator clears them,
 * hides the window and calls the caller back.
 */
#include "flow/settings/MediatorPlayerNameChange.h"

#include "engine/canvas/Text.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/settings/ScreenPlayerName.h"
#include "progress/economy/Economy.h"

namespace Vessa {

Engine::Ref<MediatorPlayerNameChange> MediatorPlayerNameChange::Create(SharedData& shared,
                                                                       Engine::Ref<Engine::Text> targetLabel,
                                                                       Engine::Action<> onContinue) {
    return Open<MediatorPlayerNameChange>(shared, targetLabel, std::move(onContinue));
}

void MediatorPlayerNameChange::Init(Engine::Ref<Engine::Text> label, Engine::Action<> onContinue) {
    targetLabel = label;
    OnContinue = std::move(onContinue);
    ScreenPlayerName& screen = *shared.ui->screenPlayerName;
    screen.Show(false);
    screen.SetActions({*this, &MediatorPlayerNameChange::Screen_OnNameChanged},
                      {*this, &MediatorPlayerNameChange::Screen_OnContinue});
    // Set after Show, which puts back the name the window held last. The field opens 0.2 s later
    // and so starts from the stored name.
    screen.SetPlayerName(shared.economy->GetPlayerName());
}

// The field reports both the return key and the end of editing, so the same name may come twice.
void MediatorPlayerNameChange::Screen_OnNameChanged(const std::string& newName) {
    if (newName == shared.economy->GetPlayerName()) return;
    shared.economy->SetPlayerName(newName);
    // Read back from the economy, so the label shows the name as stored.
    if (targetLabel) targetLabel->text = shared.economy->GetPlayerName();
}

void MediatorPlayerNameChange::Screen_OnContinue() {
    if (ReportIfDead("PlayerNameChange-Screen_OnContinue")) return;
    DestroyMediator();
}

void MediatorPlayerNameChange::OnDestroyMediator() {
    ScreenPlayerName& screen = *shared.ui->screenPlayerName;
    screen.SetActions({}, {});
    screen.Hide(false);
    OnContinue();
}

}  // namespace Vessa
