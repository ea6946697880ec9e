/*
 * Plays the animations of a clover button on one shared tween, cloverAni. An animation method
 * opens the timeline through StartAni and places its steps at times counted from the delay; the
 * steps call small setters that change the leaves, the body and the coins. The shared
 * activeLeavesCount is both the number of leaves held and the index of the next free slot. A
 * collected leaf and a full clover end in OnCloverAniFinish, which may hide the widget; the
 * looping preview and the loss do not. SetActiveLeavesCount puts leaves and coins back in order
 * afterwards.
 */
#include "flow/rewards/ButtonClover.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {

REGISTER_COMPONENT(ButtonClover);

namespace {

using Engine::Ease;

constexpr float fullScale = 1.666f;
constexpr float coinsRise = 200.0f;  // canvas units
// Has to lie behind the last step of AppendBurst, the coins' rise, which ends 1.9 s after the
// delay.
constexpr float finishAfter = 2.9f;  // s after the delay, for the full clover
constexpr float leafFinishAfter = 1.6f;

// Where each leaf first jumps and then falls to, when the clover is lost.
constexpr std::array<Vector2, ButtonClover::leafCount> loseUp{{{-5, 40}, {-40, 8}, {7, -25}, {40, 5}}};
constexpr std::array<Vector2, ButtonClover::leafCount> loseOut{{{-42, -60}, {-78, -91}, {-15, -100}, {15, -85}}};
constexpr std::array<float, 7> wobble{0, -16, 16, -8, 8, -4, 0};  // degrees, 0.1 s apart

}  // namespace

void ButtonClover::Describe(Engine::Fields& fields) {
    UIButtonShine::Describe(fields);
    fields("leaves", leaves)("cloverContainerShadow", cloverContainerShadow)("cloverContainer", cloverContainer);
    fields("leavesContainer", leavesContainer)("coinsContainer", coinsContainer);
    fields("activeLeavesCount", activeLeavesCount)("autoHideAfterAnimation", autoHideAfterAnimation);
}

void ButtonClover::Init() {
    UIButtonShine::Init();
    leavesImages.clear();
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        // Pushed even when the leaf has no Image, so that both lists share their indices;
        // SetAlphaLeaf tests for the gap.
        leavesImages.push_back(leaves[i]->GetComponent<Engine::Image>());
        // The rest positions must be read before an animation moves the leaves, as
        // SetActiveLeavesCount and the fall both start from them.
        if (i < posStartLeaf.size()) posStartLeaf[i] = leaves[i]->AnchoredPosition();
    }
}

void ButtonClover::Hide(bool instant) {
    // Stopped first, since a timeline left running would go on changing the widget and could call
    // Hide again from its last step.
    StopCloverAni();
    UIButtonShine::Hide(instant);
}

void ButtonClover::OnDisable() {
    StopCloverAni();
    UIButtonShine::OnDisable();
}

void ButtonClover::SetActiveLeavesCount(int leavesCount) {
    // A step still running would overwrite the state that is set below.
    StopCloverAni();
    activeLeavesCount = leavesCount;
    for (int i = 0; i < static_cast<int>(leaves.size()); ++i) {
        Engine::RectTransform& leaf = Leaf(i);
        leaf.Object().SetActive(i < leavesCount);
        leaf.GetTransform().SetLocalScale(1.0f);
        SetAlphaLeaf(i, 1.0f);
        if (i < leafCount) leaf.SetAnchoredPosition(posStartLeaf[static_cast<std::size_t>(i)]);
    }
    if (coinsContainer) coinsContainer->Object().SetActive(false);
    // The burst ends with the coins at alpha 0 and ActivateCoins does not raise it, so this makes
    // them visible for the next burst.
    AlphaCoins(1.0f);
}

Engine::Ref<Engine::RectTransform> ButtonClover::GetNextLeaf() const {
    // With two leaves held, this returns leaves[2], the third slot. A count outside the list,
    // negative ones included, gives null.
    return activeLeavesCount >= 0 && activeLeavesCount < static_cast<int>(leaves.size())
               ? leaves[static_cast<std::size_t>(activeLeavesCount)]
               : nullptr;
}

Engine::Tween& ButtonClover::StartAni() {
    cloverAni.Start(*this).OnUpdate([this] { OnCloverAniUpdate(); });
    return cloverAni;
}

void ButtonClover::OnCloverAniUpdate() {
    if (!cloverContainerShadow || !cloverContainer) return;
    Engine::Transform& shadow = cloverContainerShadow->GetTransform();
    const Engine::Transform& body = cloverContainer->GetTransform();
    // Scale and rotation are copied on each update, but not the position, so the shadow keeps its
    // offset from the body.
    shadow.SetLocalScale(body.LocalScale());
    shadow.SetLocalRotation(body.LocalRotation());
}

void ButtonClover::OnCloverAniFinish() {
    if (autoHideAfterAnimation) Hide(false);
}

void ButtonClover::CollectNextLeaf(float delay, bool playSounds) {
    const Engine::Ref<Engine::RectTransform> leaf = GetNextLeaf();
    if (!leaf) return;
    aniLeaf = leaf;
    // Tested before the count goes up: the fourth leaf is the one collected while three are held.
    const bool isFourth = activeLeavesCount == leafCount - 1;
    // Raised at once and not when the leaf appears, so during the delay ActiveLeavesCount already
    // includes this leaf.
    ++activeLeavesCount;
    const float d = delay;
    Engine::Tween& ani = StartAni();
    ani.At(d).Call([this, playSounds] {
        if (aniLeaf) aniLeaf->Object().SetActive(true);
        if (playSounds) UIPublicEvents::FireUITicketsAdded();
    });
    ani.At(d).Scale(leaf->GetTransform(), 2.0f, 0.2f, Ease::OutSine);
    ani.At(d + 0.2f).Scale(leaf->GetTransform(), 1.0f, 0.4f, Ease::OutBounce);
    if (!isFourth) {
        // The leaf has settled 0.6 s after the delay, which leaves it standing for one second
        // before the widget may hide.
        ani.At(d + leafFinishAfter).Call([this] { OnCloverAniFinish(); });
        return;
    }
    if (cloverContainer) {
        // Starts as the leaf's bounce ends and runs together with the turn in AppendBurst, from
        // 0.6 to 1.1 s.
        ani.At(d + 0.6f).Scale(cloverContainer->GetTransform(), fullScale, 0.5f, Ease::InSine);
        ani.At(d + 1.1f).Scale(cloverContainer->GetTransform(), 1.0f, 0.4f, Ease::OutBounce);
    }
    AppendBurst(d, playSounds);
}

void ButtonClover::AnimateFull(float delay, bool playSounds) {
    const float d = delay;
    Engine::Tween& ani = StartAni();
    if (cloverContainer) {
        // There is no leaf to wait for, so the swell starts at the delay itself. AppendBurst keeps
        // its times, and the body is already shrinking back when it turns at 0.6 s.
        ani.At(d).Scale(cloverContainer->GetTransform(), fullScale, 0.5f, Ease::InSine);
        ani.At(d + 0.5f).Scale(cloverContainer->GetTransform(), 1.0f, 0.4f, Ease::OutBounce);
    }
    AppendBurst(d, playSounds);
}

// Adds to the timeline that the caller has just opened; it must not call StartAni, which would
// drop the caller's steps.
void ButtonClover::AppendBurst(float d, bool playSounds) {
    Engine::Tween& ani = cloverAni;
    ani.At(d + 0.6f).Progress(0.5f, Ease::InSine, [this](float v) { RotateClover(v); });
    if (playSounds) {
        ani.At(d + 0.85f).Call([] { UIPublicEvents::FireUIUpgradeSphere(); });
        ani.At(d + 1.0f).Call([] { UIPublicEvents::FireUIUpgradeSphere(); });
    }
    ani.At(d + 0.9f).Call([this] { ActivateCoins(); });
    ani.At(d + 0.9f).Progress(0.2f, Ease::InSine, [this](float v) { ScaleCoins(v); });
    ani.At(d + 1.1f).Progress(0.8f, Ease::InQuad, [this](float v) { MoveCoins(v); });
    ani.At(d + 1.6f).Value(1.0f, 0.0f, 0.2f, Ease::OutSine, [this](float v) { AlphaCoins(v); });
    // Stands last because it may call Hide, which kills this very tween.
    ani.At(d + finishAfter).Call([this] { OnCloverAniFinish(); });
}

void ButtonClover::AnimateCompleteToFull(float delay, bool /*playSounds*/) {
    const int n = std::clamp(activeLeavesCount, 0, leafCount);
    const int missing = leafCount - n;
    // Made transparent before they are switched on, so that a leaf does not flash up before its
    // fade. The count stays as it is: this is a preview, and it loops until something stops it.
    for (int i = n; i < leafCount; ++i) SetAlphaLeaf(i, 0.0f);
    const float d = delay;
    Engine::Tween& ani = StartAni();
    for (int j = 0; j < missing; ++j) {
        const int leaf = n + j;
        const float at = d + 0.2f * static_cast<float>(j);
        ani.At(at).Call([this, leaf] { Leaf(leaf).Object().SetActive(true); });
        ani.At(at).Value(0.0f, 1.0f, 0.1f, Ease::InSine, [this, leaf](float v) { SetAlphaLeaf(leaf, v); });
    }
    // With one leaf held, three are missing: they come in at 0, 0.2 and 0.4 s, fade together from
    // 0.8 to 1.1 s, and the cycle ends at 2.2 s, all after the delay.
    const float fadeAt = d + 0.2f * static_cast<float>(missing) + 0.2f;
    if (missing > 0) {
        ani.At(fadeAt).Value(1.0f, 0.0f, 0.3f, Ease::OutSine, [this, n](float v) {
            for (int leaf = n; leaf < leafCount; ++leaf) SetAlphaLeaf(leaf, v);
        });
    }
    // A cycle lasts d + 0.4 k + 1 s, after which it starts again from its delay.
    ani.At(d + 0.4f * static_cast<float>(missing) + 1.0f).Call([] {});
    if (missing == 0) ani.At(d + 0.5f).Call([] {});
    ani.Loop();
}

void ButtonClover::AnimateLoseClover(float delay, bool /*playSounds*/) {
    const float d = delay;
    Engine::Tween& ani = StartAni();
    // Each step starts at the angle where the last one ended. Seven angles make six steps, so the
    // shaking takes 0.6 s and ends at the rest angle.
    for (std::size_t step = 0; step + 1 < wobble.size(); ++step) {
        ani.At(d + 0.1f * static_cast<float>(step))
            .Value(wobble[step], wobble[step + 1], 0.1f, Ease::OutSine, [this](float v) { SetCloverAngle(v); });
    }
    posUpLeaf = loseUp;
    posOutLeaf = loseOut;
    float start = d + 0.3f;
    // The random gaps add up, so the leaves go in order, each 0.01 to 0.1 s after the one before,
    // starting while the body still shakes. The limit of leafCount keeps the index inside the
    // position arrays.
    for (int leaf = 0; leaf < std::min(activeLeavesCount, leafCount); ++leaf) {
        if (leaf > 0) start += Engine::Random::Range(0.01f, 0.1f);
        ani.At(start).Progress(0.1f, Ease::InSine, [this, leaf](float t) { SetTransitionUpLeaf(leaf, t); });
        ani.At(start + 0.1f).Progress(0.4f, Ease::InSine, [this, leaf](float t) { SetTransitionOutLeaf(leaf, t); });
        ani.At(start + 0.3f).Value(1.0f, 0.0f, 0.2f, Ease::InSine, [this, leaf](float v) { SetAlphaLeaf(leaf, v); });
    }
}

void ButtonClover::SetCloverAngle(float angle) {
    if (cloverContainer) cloverContainer->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, restAngle + angle});
}

void ButtonClover::RotateClover(float value) {
    // Ends a full turn from the start, which looks the same as the rest angle, so the body does
    // not jump when the turn is over.
    SetCloverAngle(-360.0f * Math::Clamp01(value));
}

void ButtonClover::SetTransitionUpLeaf(int leaf, float t) {
    const auto i = static_cast<std::size_t>(leaf);
    Leaf(leaf).SetAnchoredPosition(Math::Lerp(posStartLeaf[i], posUpLeaf[i], Math::Clamp01(t)));
}

void ButtonClover::SetTransitionOutLeaf(int leaf, float t) {
    const auto i = static_cast<std::size_t>(leaf);
    // Goes on from the point where SetTransitionUpLeaf stopped. These are positions and not
    // offsets: leaf 0 goes from (-5, 40) to (-42, -60) and is at (-23.5, -10) for t = 0.5.
    Leaf(leaf).SetAnchoredPosition(Math::Lerp(posUpLeaf[i], posOutLeaf[i], Math::Clamp01(t)));
}

void ButtonClover::SetAlphaLeaf(int leaf, float value) {
    const auto i = static_cast<std::size_t>(leaf);
    // A negative index turns into a huge one in the cast and fails the same test.
    if (i < leavesImages.size() && leavesImages[i]) leavesImages[i]->SetAlpha(value);
}

void ButtonClover::ActivateCoins() {
    if (!coinsContainer) return;
    coinsContainer->Object().SetActive(true);
    auto& rect = Engine::RectTransform::Of(coinsContainer->Object());
    // Position and scale start from zero because ScaleCoins grows the coins first and MoveCoins
    // then lifts them from there.
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.GetTransform().SetLocalScale(0.0f);
}

void ButtonClover::ScaleCoins(float value) {
    if (coinsContainer) coinsContainer->GetTransform().SetLocalScale(Math::Clamp01(value));
}

void ButtonClover::MoveCoins(float value) {
    if (coinsContainer)
        Engine::RectTransform::Of(coinsContainer->Object())
            .SetAnchoredPosition({0.0f, coinsRise * Math::Clamp01(value)});
}

void ButtonClover::AlphaCoins(float value) {
    if (coinsContainer) coinsContainer->alpha = value;
}

}  // namespace Vessa
