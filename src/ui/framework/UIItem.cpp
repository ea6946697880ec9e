/*
 * Shows and hides an item, either by switching its object on and off or by handing the change to
 * the transition found when the item wakes. The isVisible flag records the state last asked for,
 * and it filters out repeated calls. Hiding also stops a running highlight.
 */
#include "ui/framework/UIItem.h"

#include "engine/canvas/RectTransform.h"
#include "ui/transitions/UIHighlightAnimation.h"
#include "ui/transitions/UIShowHideTransition.h"

namespace Vessa {

REGISTER_COMPONENT(UIItem);

void UIItem::Show(bool instant) {
    // An item that its template leaves hidden has not been shown yet, whatever its flag says; it wakes, with its
    // transition, as it first appears.
    if (std::exchange(isVisible, true) && Object().IsActiveSelf()) return;
    // Switching the object on for the first time wakes the item, which looks up its transition.
    // That is why the transition is asked for again below instead of being kept from this test.
    if (!Object().IsActiveSelf() && !Transition()) Object().SetActive(true);
    if (const auto transition = Transition()) {
        instant ? transition->JumpTo(1.0f) : transition->Show();
    } else {
        Object().SetActive(true);
    }
}

void UIItem::Hide(bool instant) {
    if (!std::exchange(isVisible, false)) return;
    StopHightlight();
    if (const auto transition = Transition()) {
        instant ? transition->JumpTo(0.0f) : transition->Hide();
    } else {
        Object().SetActive(false);
    }
}

void UIItem::StartHightlight() {
    if (const auto highlight = GetComponent<UIHighlightAnimation>(); highlight && isVisible) highlight->Play();
}

void UIItem::StopHightlight() {
    if (const auto highlight = GetComponent<UIHighlightAnimation>()) highlight->Stop();
}

Engine::RectTransform& UIItem::Rect() const {
    return Engine::RectTransform::Of(Object());
}

Engine::Ref<UIShowHideTransition> UIItem::Transition() const {
    return shTransition;
}

void UIItem::Awake() {
    shTransition = GetComponent<UIShowHideTransition>();
    Init();
}

}  // namespace Vessa
