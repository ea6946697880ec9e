/*
 * Paints one multiplier item in its normal or its highlighted colours. Waking finds the
 * background, foreground and label that the template left unset and paints them normal; after that
 * only a change of state repaints them.
 */
#include "flow/finish/UIRewardMultiplierItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(UIRewardMultiplierItem);

void UIRewardMultiplierItem::Describe(Engine::Fields& fields) {
    fields("bg", bg)("fg", fg)("label", label)("bgColorNormal", bgColorNormal)("bgColorHighlight", bgColorHighlight);
    fields("fgColorNormal", fgColorNormal)("fgColorHighlight", fgColorHighlight)("labelColorNormal", labelColorNormal);
    fields("labelColorHighlight", labelColorHighlight);
}

// Unless the template says otherwise: its own image, its first child's, and the text below that.
void UIRewardMultiplierItem::Awake() {
    if (!bg) bg = GetComponent<Engine::Image>();
    const Engine::Transform& self = GetTransform();
    if (!fg && self.ChildCount() > 0) fg = self.Child(0).Object().GetComponent<Engine::Image>();
    // Both child counts are checked before going two levels down, so a shallower template simply
    // has no label.
    if (!label && self.ChildCount() > 0 && self.Child(0).ChildCount() > 0) {
        label = self.Child(0).Child(0).Object().GetComponent<Engine::Text>();
    }
    isHighlighted = false;
    // Painted directly, because `SetHighlighted(false)` would return early here: the flag is
    // already false.
    Apply(bgColorNormal, fgColorNormal, labelColorNormal);
}

void UIRewardMultiplierItem::SetHighlighted(bool state) {
    // The arrow's sweep calls this for every item at each step, so an unchanged state must cost
    // nothing.
    if (state == isHighlighted) return;
    isHighlighted = state;
    state ? Apply(bgColorHighlight, fgColorHighlight, labelColorHighlight)
          : Apply(bgColorNormal, fgColorNormal, labelColorNormal);
}

void UIRewardMultiplierItem::Apply(Color bgColor, Color fgColor, Color labelColor) {
    if (bg) bg->color = bgColor;
    if (fg) fg->color = fgColor;
    if (label) label->color = labelColor;
}

Engine::RectTransform& UIRewardMultiplierItem::Rect() const {
    return Engine::RectTransform::Of(Object());
}

}  // namespace Vessa
