#include "flow/run/ScreenHelpBubble.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenHelpBubble);

void ScreenHelpBubble::Describe(Engine::Fields& fields) {
    fields("bubbleBalls", bubbleBalls)("bubbleSkip", bubbleSkip)("bubbleSkipDroneActivate", bubbleSkipDroneActivate);
    fields("bubbleSkipDroneUse", bubbleSkipDroneUse);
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

void ScreenHelpBubble::Show(Bubble bubble) {
    const Engine::Ref<UIItem> shown = BubbleOf(bubble);
    if (!shown) return;
    UIItem::Show(true);
    shown->Show(false);
}

void ScreenHelpBubble::OnDisable() {
    UIItem::OnDisable();
    for (const Bubble bubble : {Bubble::Balls, Bubble::Skip, Bubble::SkipDroneActivate, Bubble::SkipDroneUse}) {
        if (const Engine::Ref<UIItem> item = BubbleOf(bubble)) item->Hide(true);
    }
}

}  // namespace Vessa
