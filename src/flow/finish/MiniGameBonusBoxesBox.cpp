/*
 * Finds a box's label and body material by child order, then paints both in the normal or the lit
 * pair of colours. SetHighlighted repaints only when the state changes, so it can be called every
 * frame at little cost.
 */
#include "flow/finish/MiniGameBonusBoxesBox.h"

#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Vessa {

REGISTER_COMPONENT(MiniGameBonusBoxesBox);

void MiniGameBonusBoxesBox::Describe(Engine::Fields& fields) {
    fields("multiplier", multiplier)("colorNormal", colorNormal)("colorHighLight", colorHighLight);
    fields("colorTextNormal", colorTextNormal)("colorTextHighLight", colorTextHighLight);
}

void MiniGameBonusBoxesBox::Awake() {
    const auto& children = GetTransform().Children();
    // The label is drawn on a canvas of its own, which takes its colour from the text itself.
    if (!children.empty()) theText = children[0]->Object().GetComponentInChildren<Engine::Text>(true);
    if (children.size() > 1) {
        if (const Engine::Ref<Engine::MeshRenderer> body = children[1]->Object().GetComponent<Engine::MeshRenderer>()) {
            theBoxMaterial = body->OwnMaterial();
        }
    }
    // The flag is set before painting because ApplyColors reads it. SetHighlighted(false) would
    // not do here: it returns early when the flag is already false and would leave the box
    // unpainted.
    isHighlighted = false;
    ApplyColors();
}

void MiniGameBonusBoxesBox::SetHighlighted(bool state) {
    if (state == isHighlighted) return;
    isHighlighted = state;
    ApplyColors();
}

void MiniGameBonusBoxesBox::ApplyColors() {
    if (theText) theText->color = isHighlighted ? colorTextHighLight : colorTextNormal;
    if (theBoxMaterial) theBoxMaterial->SetColor("_Color", isHighlighted ? colorHighLight : colorNormal);
}

}  // namespace Vessa
