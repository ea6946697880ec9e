/*
 * Passes a press of the continue button on to the callback from SetActions, which is looked up at
 * press time, so it can be set after Init.
 */
#include "flow/worlds/ScreenWorldsCollectionWildcardFTUE.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsCollectionWildcardFTUE);

void ScreenWorldsCollectionWildcardFTUE::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("buttonContinue", buttonContinue);
}

void ScreenWorldsCollectionWildcardFTUE::Init() {
    if (buttonContinue) buttonContinue->AddListener(*this, [this] { OnContinue(); });
    UIItem::Init();
}

}  // namespace Vessa
