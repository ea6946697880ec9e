/*
 * Passes the exit press to the action held at that moment; while none is set, the press does
 * nothing.
 */
#include "flow/rewards/ScreenCloverInfo.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenCloverInfo);

void ScreenCloverInfo::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("buttonExit", buttonExit);
}

void ScreenCloverInfo::Init() {
    if (buttonExit) buttonExit->AddListener(*this, &ScreenCloverInfo::OnButtonExit);
    UIItem::Init();
}

void ScreenCloverInfo::OnButtonExit() {
    if (OnExit) OnExit();
}

}  // namespace Vessa
