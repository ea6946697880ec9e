#include "flow/run/InGameNotificationHardLevel.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

namespace Vessa {

REGISTER_COMPONENT(InGameNotificationHardLevel);

void InGameNotificationHardLevel::Describe(Engine::Fields& fields) {
    fields("containerCG", containerCG);
}

void InGameNotificationHardLevel::StopAni() {
    seqScale.Kill();
    seqAlpha.Kill();
    seqPosition.Kill();
}

void InGameNotificationHardLevel::Show(bool instant) {
    using Engine::Ease;
    UIItem::Show(instant);
    StopAni();
    Engine::RectTransform& rect = Rect();
    rect.SetAnchoredPosition({0.0f, 250.0f});
    GetTransform().SetLocalScale(Math::zero);
    containerCG->alpha = 0.0f;
    seqScale.Start(*this)
        .Scale(GetTransform(), 1.0f, 0.8f, Ease::OutSine)
        .Wait(0.4f)
        .Scale(GetTransform(), 5.5f, 0.9f, Ease::InSine);
    seqAlpha.Start(*this)
        .Fade(containerCG, 1.0f, 0.4f, Ease::OutSine)
        .Wait(0.8f)
        .Fade(containerCG, 0.0f, 0.9f, Ease::InSine)
        .Wait(1.0f)
        .Call([this] { Hide(true); });
    seqPosition.Start(*this)
        .AnchorY(rect, 380.0f, 0.8f, Ease::OutSine)
        .Wait(0.4f)
        .AnchorY(rect, 480.0f, 0.9f, Ease::InSine);
}

}  // namespace Vessa
