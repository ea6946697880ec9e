/*
 * Poses the bumper's parts from a few numbers: the width, how far the pad is out, its turn and its
 * wobble. Activate runs a tween whose values go to Transition, which works out the pose, and both
 * Transition and SetActivated end in Refresh, which writes it to the transforms. Refresh moves the
 * legs' anchors before it refreshes the legs, because each leg reads its anchors to lay itself
 * out.
 */
#include "gameplay/tutorials/TutorialBump.h"

#include "engine/scene/Scene.h"
#include "gameplay/environment/scenery/DecorRandom.h"
#include "gameplay/tutorials/TutorialBumpLeg.h"

namespace Vessa {
namespace {

constexpr float shakeFrom = 0.05f, shakeTo = 0.95f;  // of the spring's way, while it wobbles

}  // namespace

REGISTER_COMPONENT(TutorialBump);

void TutorialBump::Describe(Engine::Fields& fields) {
    fields("bumperBase", bumperBase)("bumperL", bumperL)("bumperC", bumperC)("bumperR", bumperR);
    fields("leg_R_0", leg_R_0)("leg_R_1", leg_R_1)("leg_L_0", leg_L_0)("leg_L_1", leg_L_1);
    fields("leg_R", leg_R)("leg_L", leg_L)("bumper", bumper)("size", size);
    fields("bumperFinalExtent", bumperFinalExtent)("bumperFinalAngle", bumperFinalAngle);
    fields("bumperInitialExtent", bumperInitialExtent)("bumperInitialAngle", bumperInitialAngle);
}

void TutorialBump::OnEnable() {
    if (Engine::Scene::IsPlaying()) SetActivated(false);
}

void TutorialBump::OnDisable() {
    if (Engine::Scene::IsPlaying()) ani.Kill();
}

void TutorialBump::SetActivated(bool state) {
    bumperShake = 0.0f;
    bumperExtent = state ? bumperFinalExtent : bumperInitialExtent;
    bumperAngle = state ? bumperFinalAngle : bumperInitialAngle;
    Refresh();
}

void TutorialBump::Activate() {
    ani.Kill();
    // Going back to the initial pose first lets a second call replay the whole spring.
    SetActivated(false);
    ani.Start(*this).Progress(springTime, Engine::Ease::OutBounce, [this](float v) { Transition(v); });
}

void TutorialBump::Transition(float v) {
    const float c = std::clamp(v, 0.0f, 1.0f);
    // The clamped share keeps the pad from passing its final pose; extents of 0.5 and 1.0 give
    // 0.75 at v = 0.5.
    bumperExtent = bumperInitialExtent + (bumperFinalExtent - bumperInitialExtent) * c;
    bumperAngle = bumperInitialAngle + (bumperFinalAngle - bumperInitialAngle) * c;
    bumperShake = 0.0f;
    if (v > shakeFrom && v < shakeTo) {
        // Five degrees of wobble at first, dying out over the last quarter.
        const float w = 4.0f * v - 3.0f;
        const float fade = w < 0.0f ? 1.0f : 1.0f - std::clamp(w, 0.0f, 1.0f);
        // At v = 0.875 fade is 0.5 and the reach 5 - 3.5 = 1.5, so a random value between 0 and 1
        // gives at most 0.75 degrees either way.
        bumperShake = fade * (5.0f - 4.0f * c) * (2.0f * DecorRandom::Value() - 1.0f);
    }
    Refresh();
}

void TutorialBump::LateUpdate() {
    // Clearing the flag as it is read makes one layout out of several SetDirty calls in a frame.
    if (std::exchange(dirty, false)) Refresh();
}

void TutorialBump::Refresh() {
    // The limit is written back, so the default size of 1 becomes 1.6 here.
    size = std::clamp(size, smallest, largest);
    if (bumperBase) bumperBase->SetLocalScale({0.625f * size, 1.0f, 1.0f});
    if (bumperC) bumperC->SetLocalScale({size - 0.5f, 1.0f, 1.0f});
    if (bumperL) bumperL->SetLocalPosition({-size / 2.0f + 0.25f, 0.0f, 0.0f});
    if (bumperR) bumperR->SetLocalPosition({size / 2.0f - 0.25f, 0.0f, 0.0f});
    if (bumper) {
        bumper->SetLocalPosition({0.0f, 0.0f, bumperExtent});
        bumper->SetLocalRotation(Math::Euler(0.0f, bumperAngle, bumperShake));
    }
    // The anchors stand a quarter of the width in from each edge, within 0.4 and 1: a size of 1.6
    // puts them at 0.4 from the middle, a size of 10 at 4.
    const float c = std::clamp(size * 0.25f, 0.4f, 1.0f);
    for (const auto& anchor : {leg_R_0, leg_R_1}) {
        if (anchor) anchor->SetLocalPosition({size / 2.0f - c, 0.0f, 0.0f});
    }
    for (const auto& anchor : {leg_L_0, leg_L_1}) {
        if (anchor) anchor->SetLocalPosition({c - size / 2.0f, 0.0f, 0.0f});
    }
    if (leg_R) leg_R->Refresh();
    if (leg_L) leg_L->Refresh();
    currentSize = size;
}

}  // namespace Vessa
