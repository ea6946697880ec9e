/*
 * Swells a prize piece when it is struck and lets it ease back. SetTransition always scales from
 * the size that Init recorded, so Init has to run before the first hit.
 */
#include "gameplay/machines/pachinko/PachinkoElementPrize.h"

#include "engine/render/Renderer.h"

namespace Vessa {

REGISTER_COMPONENT(PachinkoElementPrize);

void PachinkoElementPrize::Describe(Engine::Fields& fields) {
    PachinkoElement::Describe(fields);
    fields("theRenderer", theRenderer)("index", index);
}

void PachinkoElementPrize::Init() {
    type = ElementType::Prize;
    if (theRenderer) initScale = theRenderer->GetTransform().LocalScale();
    SetTransition(0.0f);
}

void PachinkoElementPrize::SetTransition(float value) {
    if (!theRenderer) return;
    // The piece swells across the board, never towards the player.
    const float s = initScale.x * (1.0f + 0.25f * Math::Clamp01(value));
    theRenderer->GetTransform().SetLocalScale({s, s, initScale.z});
}

void PachinkoElementPrize::OnHit() {
    // Ends a bounce still under way, so a quick second hit starts again from the full swell.
    StopAni();
    SetTransition(1.0f);
    ani.Start(*this).Value(1.0f, 0.0f, bounceSeconds, Engine::Ease::OutSine, [this](float v) { SetTransition(v); });
}

}  // namespace Vessa
