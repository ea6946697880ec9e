/*
 * Routes every click of the canvas button through one permanent listener, which fires the public
 * event, buzzes and then runs the single stored action. All access to the engine button goes
 * through CanvasButton(), which adds one where the object has none. Presses and releases only move
 * the face.
 */
#include "ui/buttons/UIButton.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/device/HapticFeedback.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {

REGISTER_COMPONENT(UIButton);

void UIButton::Describe(Engine::Fields& fields) {
    fields("hotspot", hotspot)("autosizeHotspot", autosizeHotspot);
    fields("moveVertical", moveVertical)("moveTarget", moveTarget)("moveOffset", moveOffset);
}

void UIButton::Init() {
    UIItem::Init();
    AddListener(*this, &UIButton::ButtonPermanentAction);
    if (moveVertical && moveTarget) moveTarget->SetAnchoredPosition({0.0f, moveOffset});
}

void UIButton::Refresh() {
    if (!hotspot) return;
    // First among its siblings, so that the enlarged area lies behind them.
    hotspot->GetTransform().SetAsFirstSibling();
    if (!autosizeHotspot) return;
    const Vector2 middle(0.5f);
    hotspot->SetAnchors(middle);
    hotspot->SetPivot(middle);
    hotspot->SetAnchoredPosition({});
    // Full width and twice the height: a button of 200 by 60 gets an area of 200 by 120, reaching
    // 30 past the top and the bottom.
    hotspot->SetSize(Rect().Size() * Vector2(1.0f, 2.0f));
}

bool UIButton::IsInteractable() const {
    return CanvasButton().Interactable();
}

void UIButton::SetInteractable(bool state) {
    CanvasButton().SetInteractable(state);
}

Engine::Button& UIButton::CanvasButton() const {
    return Object().GetOrAddComponent<Engine::Button>();
}

Engine::Event<>& UIButton::Clicks() const {
    return CanvasButton().onClick;
}

void UIButton::ButtonPermanentAction() {
    UIPublicEvents::FireOnUIButtonClicked();
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::SelectionChange);
    action();
}

void UIButton::MoveFace(float height) {
    if (moveVertical && moveTarget && IsInteractable()) moveTarget->SetAnchoredPosition({0.0f, height});
}

}  // namespace Vessa
