/*
 * Passes a press of the exit button to OnExit, which is read at the press, so SetActions may come
 * after Init.
 */
#include "flow/worlds/ScreenWorldsCollectionInfo.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenWorldsCollectionInfo);

void ScreenWorldsCollectionInfo::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("buttonExit", buttonExit);
}

void ScreenWorldsCollectionInfo::Init() {
    if (buttonExit) buttonExit->AddListener(*this, [this] { OnExit(); });
    UIItem::Init();
}

}  // namespace Vessa
