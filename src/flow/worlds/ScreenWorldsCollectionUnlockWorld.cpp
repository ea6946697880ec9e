/*
 * Shows the name of an unlocked world and holds back the continue button for a moment. SetActions
 * stores the callback, hides the button and starts a timer in pendingReveal; a press then runs the
 * callback.
 */
#include "flow/worlds/ScreenWorldsCollectionUnlockWorld.h"

#include "engine/canvas/Text.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsCollectionUnlockWorld);

void ScreenWorldsCollectionUnlockWorld::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("buttonContinue", buttonContinue)("buttonContinueLabel", buttonContinueLabel)("worldLabel", worldLabel);
}

void ScreenWorldsCollectionUnlockWorld::Init() {
    if (buttonContinue) buttonContinue->AddListener(*this, [this] { OnContinue(); });
    UIItem::Init();
}

void ScreenWorldsCollectionUnlockWorld::OnDisable() {
    // A reveal still waiting must not show the button once the screen is disabled.
    pendingReveal.Kill();
    UIItem::OnDisable();
}

void ScreenWorldsCollectionUnlockWorld::SetActions(Engine::Action<> onContinue) {
    OnContinue = std::move(onContinue);
    // A second call restarts the full 0.666 s wait.
    pendingReveal.Kill();
    if (!buttonContinue) return;
    buttonContinue->Hide(true);
    pendingReveal = Engine::DelayedCall(*this, revealDelay, [this] {
        if (buttonContinue) buttonContinue->Show(false);
    });
}

void ScreenWorldsCollectionUnlockWorld::SetWorldName(std::string_view name) {
    if (worldLabel) worldLabel->text = std::string(name);
}

}  // namespace Vessa
