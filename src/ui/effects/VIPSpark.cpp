/*
 * Pops a sparkle by scaling it up and fading it through a canvas group, either once or in a loop.
 * Looping siblings take turns by their index in the parent. Awake has to record the scale before
 * Reset sets it to zero, as that is the size each pop grows to.
 */
#include "ui/effects/VIPSpark.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(VIPSpark);

void VIPSpark::Describe(Engine::Fields& fields) {
    fields("autoPlayOnEnable", autoPlayOnEnable)("sparkDuraion", sparkDuraion);
}

void VIPSpark::SparkOnce() {
    Object().SetActive(true);
    if (!canvasGroup) return;
    Reset();
    ani.Start(*this)
        .Scale(*this, 1.1f * initScale, 0.5f, Engine::Ease::OutSine)
        .At(0.45f)
        .Fade(canvasGroup, 0.0f, 0.1f)
        .Wait(0.5f)
        .OnComplete([this] { Object().SetActive(false); });
}

void VIPSpark::Awake() {
    canvasGroup = Object().GetOrAddComponent<Engine::CanvasGroup>();
    initScale = GetTransform().LocalScale().x;
}

void VIPSpark::OnEnable() {
    Reset();
    if (!autoPlayOnEnable) return;
    const Engine::Transform* const group = GetTransform().Parent();
    // The third of five children starts 2.01 to 2.666 s into its round, which lasts 5 s plus
    // sparkDuraion, so all five keep the same period.
    const float start = static_cast<float>(GetTransform().SiblingIndex()) + Engine::Random::Range(0.01f, 0.666f);
    ani.Start(*this)
        .At(start)
        .Scale(*this, initScale, sparkDuraion, Engine::Ease::OutSine)
        .From(0.0f)
        .At(start + 0.9f * sparkDuraion)
        .Fade(canvasGroup, 0.0f, 0.2f * sparkDuraion)
        .From(1.0f)
        .At(static_cast<float>(group ? group->ChildCount() : 1) + sparkDuraion)
        .Call([this] { Reset(); })
        .Loop();
}

void VIPSpark::Reset() {
    canvasGroup->alpha = 1.0f;
    GetTransform().SetLocalScale(0.0f);
}
