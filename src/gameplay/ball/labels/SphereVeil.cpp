/*
 * Keeps a veil on a ball's view by copying its pose after the frame's updates, and lifts it with a
 * tween. Whether it still covers something is told by `sphereView` alone: once that is empty, the
 * next late update switches the object off.
 */
#include "gameplay/ball/labels/SphereVeil.h"

#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {
namespace {

constexpr float unveilSeconds = 0.666f;
constexpr float liftHeight = 5.0f;  // m

}  // namespace

REGISTER_COMPONENT(SphereVeil);

void SphereVeil::Describe(Engine::Fields& fields) {
    fields("veilTransfrom", veilTransfrom);
}

void SphereVeil::Activate(Engine::Ref<VisualSphereView> view) {
    // Set before the object goes active, as a late update without a view would hide it again.
    sphereView = view;
    if (veilTransfrom) veilTransfrom->SetLocalPosition(Math::zero);
    Object().SetActive(true);
}

void SphereVeil::Unveil() {
    aniUnveil.Start(*this)
        .Value(0.0f, 1.0f, unveilSeconds, Engine::Ease::InQuad,
               [this](float value) {
                   if (veilTransfrom) veilTransfrom->SetLocalPosition(Math::up * liftHeight * Math::Clamp01(value));
               })
        .OnComplete([this] { sphereView = {}; });
}

void SphereVeil::LateUpdate() {
    if (!sphereView) return Object().SetActive(false);
    GetTransform().SetPositionAndRotation(sphereView->GetTransform().Position(), sphereView->GetTransform().Rotation());
    if (!sphereView->IsActiveAndEnabled()) sphereView = {};
}

}  // namespace Vessa
