/*
 * Passes presses of its two buttons to the actions its owner set. SetActions replaces both actions
 * together, so an empty argument clears the earlier one, and a button without an action does
 * nothing when pressed.
 */
#include "flow/run/ScreenGameModesInGame.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenGameModesInGame);

void ScreenGameModesInGame::Describe(Engine::Fields& fields) {
    fields("buttonClaim", buttonClaim)("buttonExit", buttonExit);
}

void ScreenGameModesInGame::Init() {
    UIItem::Init();
    buttonClaim->AddListener(*this, &ScreenGameModesInGame::OnButtonClaim);
    buttonExit->AddListener(*this, &ScreenGameModesInGame::OnButtonExit);
}

void ScreenGameModesInGame::SetActions(Engine::Action<> claim, Engine::Action<> exit) {
    onClaim = std::move(claim);
    onExit = std::move(exit);
}

void ScreenGameModesInGame::OnButtonClaim() {
    if (onClaim) onClaim();
}

void ScreenGameModesInGame::OnButtonExit() {
    if (onExit) onExit();
}

}  // namespace Vessa
