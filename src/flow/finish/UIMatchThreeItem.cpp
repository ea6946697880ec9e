#include "flow/finish/UIMatchThreeItem.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace Vessa {

REGISTER_COMPONENT(UIMatchThreeItem);

void UIMatchThreeItem::Describe(Engine::Fields& fields) {
    fields("prizeBall", prizeBall)("prizeCoin", prizeCoin)("prizeTicket", prizeTicket)("prizeRVTicket", prizeRVTicket);
    fields("highlightBg", highlightBg);
}

Color UIMatchThreeItem::HighlightColor(MatchThreeUserData::PrizeType prize) {
    using enum MatchThreeUserData::PrizeType;
    switch (prize) {
        case coins: return Color::Hex(0xFF4800);
        case tickets: return Color::Hex(0xFFF500);
        case adskips: return Color::Hex(0x00C9FF);
        case ball:
        case coinBig: return Color::Hex(0x8C3FC1);
    }
    return Color::black;
}

void UIMatchThreeItem::SetActivePrize(MatchThreeUserData::PrizeType prize) {
    using enum MatchThreeUserData::PrizeType;
    for (const auto& model : {prizeBall, prizeCoin, prizeTicket, prizeRVTicket}) {
        if (model) model->SetActive(false);
    }
    highlightBgMaterialColor = HighlightColor(prize);
    activePrize = prize == coins     ? prizeCoin
                  : prize == tickets ? prizeTicket
                  : prize == adskips ? prizeRVTicket
                                     : prizeBall;
    if (!activePrize) return;
    rotateThis = activePrize->GetTransform();
    activePrize->SetActive(true);
}

void UIMatchThreeItem::ShowHighlight(bool state) {
    if (!highlightBg) return;
    highlightBg->Object().SetActive(state);
    if (!state) return;
    if (!highlightBgMaterial) highlightBgMaterial = highlightBg->OwnMaterial();
    highlightBgMaterial->SetColor("_Color", highlightBgMaterialColor);
}

// The models of the item's template stand upright facing the camera, each a single piece: the model itself rocks
// about its upright axis, with no half turn about the view axis and no inner part to turn instead.
void UIMatchThreeItem::Update() {
    if (!activePrize || !activePrize->IsActiveInHierarchy() || !rotateThis) return;
    rotateThis->SetLocalEulerAngles({0.0f, 30.0f * std::sin(Engine::Time::Now()), 0.0f});
}

}  // namespace Vessa
