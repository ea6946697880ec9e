/*
 * Shows one of four template bubbles and, when given an element to follow, moves the bubble to it
 * on each LateUpdate. Show sets the current bubble and its anchor, and disabling hides all four
 * and forgets the current one.
 */
#include "flow/run/ScreenHelpBubble.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenHelpBubble);

void ScreenHelpBubble::Describe(Engine::Fields& fields) {
    fields("canvas", canvas)("bubbleBalls", bubbleBalls)("bubbleSkip", bubbleSkip);
    fields("bubbleSkipDroneActivate", bubbleSkipDroneActivate)("bubbleSkipDroneUse", bubbleSkipDroneUse);
}

Engine::Ref<UIItem> ScreenHelpBubble::BubbleOf(Bubble bubble) const {
    switch (bubble) {
        case Bubble::Balls: return bubbleBalls;
        case Bubble::Skip: return bubbleSkip;
        case Bubble::SkipDroneActivate: return bubbleSkipDroneActivate;
        case Bubble::SkipDroneUse: return bubbleSkipDroneUse;
    }
    return {};
}

void ScreenHelpBubble::Show(Bubble bubble, Engine::Ref<Engine::RectTransform> follow) {
    UIItem::Show(true);
    // Set on every call, so a bubble shown without an anchor does not keep following the previous
    // one.
    anchor = follow;
    if (const Engine::Ref<UIItem> shown = BubbleOf(bubble)) curretBubble = shown;
    if (curretBubble) curretBubble->Show(false);
}

void ScreenHelpBubble::LateUpdate() {
    if (curretBubble && anchor) RefreshAnchoring(curretBubble->Rect(), anchor);
}

void ScreenHelpBubble::RefreshAnchoring(Engine::RectTransform& item, const Engine::RectTransform* follow) const {
    if (!follow) return;
    // Goes through screen space, as the followed element may sit under a different parent.
    const Vector2 targetPoint = Rect().ScreenToLocal(follow->ScreenPoint());
    item.GetTransform().SetLocalPosition({targetPoint, 0.0f});
}

void ScreenHelpBubble::OnDisable() {
    UIItem::OnDisable();
    for (const Bubble bubble : {Bubble::Balls, Bubble::Skip, Bubble::SkipDroneActivate, Bubble::SkipDroneUse}) {
        if (const Engine::Ref<UIItem> item = BubbleOf(bubble)) item->Hide(true);
    }
    // Without this, asking later for a kind that the template lacks would bring back the old
    // bubble.
    curretBubble = nullptr;
}

}  // namespace Vessa
