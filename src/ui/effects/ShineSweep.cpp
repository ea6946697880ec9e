/*
 * Loops a tween that rests a second, then slides the rect across its parent in two.
 */
#include "ui/effects/ShineSweep.h"

#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(ButtonMissionsShine);
REGISTER_COMPONENT(TimedChestShine);

void ShineSweep::OnEnable() {
    Engine::RectTransform& rect = Engine::RectTransform::Of(Object());
    rect.SetAnchoredX(-EndX());
    sequence.Start(*this).Wait(1.0f).AnchorX(rect, EndX(), 2.0f, Engine::Ease::InQuad).From(-EndX()).Loop();
}

void ShineSweep::OnDisable() {
    sequence.Kill();
    Engine::RectTransform::Of(Object()).SetAnchoredX(-EndX());
}

float ShineSweep::EndX() const {
    // A reach of 0.7 in a parent 200 wide gives 140, so the streak runs from -140 to 140.
    return reach * Engine::RectTransform::Of(Object()).ParentRect().width;
}
