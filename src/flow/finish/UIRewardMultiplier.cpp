/*
 * Sweeps an arrow over a row of items and keeps the multiplier of the item it stands on. Showing
 * the row measures the items' right edges and starts a looping tween; each step of it moves the
 * arrow, lights one item and stores its multiplier.
 */
#include "flow/finish/UIRewardMultiplier.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "flow/finish/UIRewardMultiplierItem.h"

namespace Vessa {

REGISTER_COMPONENT(UIRewardMultiplier);

void UIRewardMultiplier::Describe(Engine::Fields& fields) {
    fields("arrow", arrow)("arrowMaxOffset", arrowMaxOffset)("duration", duration)("ease", ease);
    fields("itemsContainer", itemsContainer)("items", items)("itemsMultipliers", itemsMultipliers);
}

void UIRewardMultiplier::Show(bool instant) {
    UIItem::Show(instant);
    // The layout is rebuilt before the edges are read, as the items' positions and widths come
    // from it.
    if (itemsContainer) Engine::Layout::RebuildAll(itemsContainer->Object());
    itemsPositions.clear();
    for (const auto& item : items) {
        const Engine::RectTransform& rect = item->Rect();
        itemsPositions.push_back(rect.GetTransform().LocalPosition().x + rect.Width() / 2.0f);
    }
    StartAnimation();
}

void UIRewardMultiplier::Hide(bool instant) {
    UIItem::Hide(instant);
    tween.Kill();
}

void UIRewardMultiplier::StartAnimation() {
    tween.Kill();
    SetTransition(0.0f);
    const auto sweep = [this](float v) { SetTransition(v); };
    // One full loop is two sweeps, so it takes twice `duration`: 2 s at the default.
    tween.Start(*this).Value(-1.0f, 1.0f, duration, ease, sweep).Value(1.0f, -1.0f, duration, ease, sweep).Loop();
}

void UIRewardMultiplier::StopAnimation() {
    tween.Kill();
}

void UIRewardMultiplier::SetTransition(float v) {
    value = v;
    const float x = arrowMaxOffset * v;
    if (arrow) arrow->SetAnchoredX(x);
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < itemsPositions.size(); ++i) {
        // The first right edge beyond the arrow wins, so items must run from left to right. With
        // edges at -100, 100 and 300, an arrow at 0.5 * 300 = 150 picks the third item.
        if (itemsPositions[i] > x) {
            chosen = i;
            break;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->SetHighlighted(i == chosen);
    if (chosen < itemsMultipliers.size()) multiplier = itemsMultipliers[chosen];
}

}  // namespace Vessa
