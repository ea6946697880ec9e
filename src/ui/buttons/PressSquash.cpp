/*
 * Scales the button's face through one tween on press and release; a button that does not react is
 * not squashed.
 */
#include "ui/buttons/PressSquash.h"

#include "engine/canvas/controls/Button.h"

REGISTER_COMPONENT(PressSquash);

void PressSquash::Describe(Engine::Fields& fields) {
    fields("face", face);
}

void PressSquash::OnDisable() {
    tween.Kill();
    // Disabled in mid-press, the face would otherwise stay squashed when shown again.
    face->SetLocalScale(1.0f);
}

void PressSquash::OnPointerDown(const Engine::PointerEvent&) {
    constexpr Vector3 squashed{0.97f, 0.9f, 1.0f};
    if (GetComponent<Engine::Button>()->Reacts()) tween.Start(*this).Scale(face, squashed, 0.06f);
}

void PressSquash::OnPointerUp(const Engine::PointerEvent&) {
    tween.Start(*this).Scale(face, 1.0f, 0.22f, Engine::Ease::OutBack);
}
