/*
 * Blends a gem's own material between two colours: Init sets it up in the off colour, and OnHit
 * drives it through a tween.
 */
#include "gameplay/machines/pachinko/PachinkoElementDiamond.h"

#include "engine/render/Renderer.h"

namespace Vessa {

REGISTER_COMPONENT(PachinkoElementDiamond);

void PachinkoElementDiamond::Describe(Engine::Fields& fields) {
    PachinkoElement::Describe(fields);
    fields("theRenderer", theRenderer)("maerialIndex", maerialIndex)("colorOff", colorOff)("colorOn", colorOn);
}

void PachinkoElementDiamond::Init() {
    // Overrides a described type, so the board takes its Diamond branch.
    type = ElementType::Diamond;
    if (theRenderer) material = theRenderer->OwnMaterial(maerialIndex);
    SetColorTransition(0.0f);
}

void PachinkoElementDiamond::SetColorTransition(float value) {
    if (material) material->SetColor("_Color", Math::Lerp(colorOff, colorOn, value));
}

void PachinkoElementDiamond::OnHit() {
    // A strike during a fade starts it again from full.
    StopAni();
    SetColorTransition(1.0f);
    ani.Start(*this).Value(1.0f, 0.0f, flashSeconds, Engine::Ease::OutSine, [this](float v) { SetColorTransition(v); });
}

}  // namespace Vessa
