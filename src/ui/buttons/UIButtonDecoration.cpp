/*
 * Copies the parent button's place, scale and size onto its own transform, then sets a line and a
 * cover at each side edge. The copy is made only in Refresh(), so a later change to the button
 * shows after the next call.
 */
#include "ui/buttons/UIButtonDecoration.h"

#include "engine/canvas/RectTransform.h"
#include "ui/buttons/UIButtonAngled.h"

namespace Vessa {

REGISTER_COMPONENT(UIButtonDecoration);

void UIButtonDecoration::Describe(Engine::Fields& fields) {
    fields("parentButton", parentButton)("rightLine", rightLine)("rightLineCover", rightLineCover);
    fields("leftLine", leftLine)("leftLineCover", leftLineCover);
}

void UIButtonDecoration::Refresh() {
    if (!parentButton) return;
    const Engine::Transform& button = parentButton->GetTransform();
    const Engine::RectTransform& face = parentButton->Rect();
    Object().SetName(parentButton->Name() + "(decoration)");
    GetTransform().SetParent(button.Parent(), false);
    // Leaving its old place first keeps the index right. With the decoration at 0 and the button
    // at 1, the button drops to 0 and the decoration then takes 0, just before it. Without this
    // step it would take 1 and land after the button.
    GetTransform().SetAsLastSibling();
    GetTransform().SetSiblingIndex(button.SiblingIndex());
    GetTransform().SetLocalScale(button.LocalScale());
    Rect().SetPivot(face.Pivot());
    Rect().SetAnchors(face.AnchorMin(), face.AnchorMax());
    Rect().SetAnchoredPosition(face.AnchoredPosition());
    Rect().SetSize({parentButton->GetTotalWidth(), face.Height()});

    if (!rightLine || !rightLineCover || !leftLine || !leftLineCover) return;
    RefreshLines(*rightLine, *rightLineCover, 1.0f);
    RefreshLines(*leftLine, *leftLineCover, -1.0f);
}

void UIButtonDecoration::RefreshLines(Engine::RectTransform& line, Engine::RectTransform& cover, float side) {
    constexpr float slant = -105.0f;  // degrees
    constexpr float lengthShare = 0.75f;
    constexpr float thickness = 3.0f;
    constexpr Vector2 coverSize{20.0f, 2.0f};

    const Vector3 scale = GetTransform().LocalScale();
    const Vector2 edge(0.5f + 0.5f * side, 0.5f);
    for (Engine::RectTransform* part : {&line, &cover}) {
        // Cancels the scale copied from the button, so thickness and cover size do not shrink with
        // it. Neither scale may be zero.
        part->GetTransform().SetLocalScale({1.0f / scale.x, 1.0f / scale.y, 1.0f});
        part->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, part == &line ? slant : 0.0f});
        part->SetPivot(part == &line ? Vector2(0.5f) : edge);
        part->SetAnchors(edge);
        part->SetAnchoredPosition({side, 0.0f});
    }
    // The height is unscaled while the line has cancelled its scale, so the scale is multiplied
    // back in: height 102 at scale 0.5 gives 0.75 * 102 * 0.5 = 38.25.
    line.SetSize({lengthShare * Rect().Height() * scale.y, thickness});
    cover.SetSize(coverSize);
    cover.GetTransform().SetAsFirstSibling();
}

}  // namespace Vessa
