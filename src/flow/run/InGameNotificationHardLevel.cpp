/*
 * Plays a banner through four tweens that start together and run side by side: scale, opacity,
 * height and echoes. Each keeps its own clock, so a change to one length has to be matched by hand
 * in the others. Only the opacity tween takes the banner down, as its last step.
 */
#include "flow/run/InGameNotificationHardLevel.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(InGameNotificationHardLevel);

void InGameNotificationHardLevel::Describe(Engine::Fields& fields) {
    fields("containerCG", containerCG)("icon", icon)("label", label)("shadow1", shadow1)("shadow2", shadow2);
    fields("shadow3", shadow3);
}

// Stops the motion and leaves the banner as it stands. The closing Hide goes with seqAlpha, so
// whoever calls this from outside has to hide the banner too.
void InGameNotificationHardLevel::StopAni() {
    seqScale.Kill();
    seqAlpha.Kill();
    seqPosition.Kill();
    seqShadow.Kill();
}

void InGameNotificationHardLevel::SetAlphaBg(float value) {
    containerCG->alpha = value;
}

void InGameNotificationHardLevel::SetAlphaFg(float value) {
    if (icon) icon->SetAlpha(value);
    if (label) {
        label->SetAlpha(value);
        // The outline has its own colour, so it would stay visible around faded words if it
        // weren't set as well.
        label->outlineColor.a = value;
    }
}

void InGameNotificationHardLevel::SetShadow1Alpha(float value) {
    if (shadow1) shadow1->SetAlpha(value);
}

void InGameNotificationHardLevel::SetShadow2Alpha(float value) {
    if (shadow2) shadow2->SetAlpha(value);
}

void InGameNotificationHardLevel::SetShadow3Alpha(float value) {
    if (shadow3) shadow3->SetAlpha(value);
}

void InGameNotificationHardLevel::Show(bool instant) {
    using Engine::Ease;
    constexpr float echo = 0.3f;
    UIItem::Show(instant);
    // Must come before the resets below: tweens of an earlier showing would write over them, and
    // their Hide would cut this showing short.
    StopAni();
    Engine::RectTransform& rect = Rect();
    rect.SetAnchoredPosition({0.0f, 250.0f});
    GetTransform().SetLocalScale(Math::zero);
    SetAlphaBg(0.0f);
    SetAlphaFg(0.0f);
    for (const auto shadow :
         {&InGameNotificationHardLevel::SetShadow1Alpha, &InGameNotificationHardLevel::SetShadow2Alpha,
          &InGameNotificationHardLevel::SetShadow3Alpha}) {
        (this->*shadow)(0.0f);
    }
    // In for 0.8 s, still for 0.4 s, out for 0.9 s: 2.1 s in all. The plate fades from 1.2 s to
    // 1.7 s and the words from 1.6 s to about 2.27 s, so the last growth is seen mostly on the
    // words.
    seqScale.Start(*this)
        .Scale(GetTransform(), 1.0f, 0.8f, Ease::OutSine)
        .Wait(0.4f)
        .Scale(GetTransform(), 5.5f, 0.9f, Ease::InSine);
    // The words come in with the plate and leave after it, a second before the banner goes.
    seqAlpha.Start(*this)
        .Value(0.0f, 1.0f, 0.4f, Ease::OutSine, [this](float a) { SetAlphaBg(a); })
        .Join()
        .Value(0.0f, 1.0f, 0.1f, Ease::InSine, [this](float a) { SetAlphaFg(a); })
        .At(0.4f)
        .Wait(0.8f)
        .Value(1.0f, 0.0f, 0.5f, Ease::InSine, [this](float a) { SetAlphaBg(a); })
        .At(1.6f)
        .Value(1.0f, 0.0f, 0.666f, Ease::OutSine, [this](float a) { SetAlphaFg(a); })
        .Wait(1.0f)
        .Call([this] { Hide(true); });
    // Same three lengths as seqScale, so that rise and growth start and stop together.
    seqPosition.Start(*this)
        .AnchorY(rect, 380.0f, 0.8f, Ease::OutSine)
        .Wait(0.4f)
        .AnchorY(rect, 480.0f, 0.9f, Ease::InSine);
    // The echoes start 0.2 s apart and the third is full at 1.3 s, just when all three begin to
    // fade together.
    seqShadow.Start(*this)
        .At(0.6f)
        .Value(0.0f, echo, 0.3f, Ease::OutSine, [this](float a) { SetShadow1Alpha(a); })
        .At(0.8f)
        .Value(0.0f, echo, 0.3f, Ease::OutSine, [this](float a) { SetShadow2Alpha(a); })
        .At(1.0f)
        .Value(0.0f, echo, 0.3f, Ease::OutSine, [this](float a) { SetShadow3Alpha(a); })
        .At(1.3f)
        .Value(echo, 0.0f, 0.3f, Ease::Linear, [this](float a) {
            SetShadow1Alpha(a);
            SetShadow2Alpha(a);
            SetShadow3Alpha(a);
        });
}

}  // namespace Vessa
