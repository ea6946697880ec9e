/*
 * Runs a board whose balls pass from readyToDrop to dropping and leave by a target or by
 * TakeAwayDropping. PrepareToDrop fills the row, Update places it by the value that a looping
 * tween writes, and DropBalls hands it to physics. Strikes come in through the static events of
 * PachinkoBall and go out as OnTargetReached and OnPrizeHit. The progress strip and the hammer
 * stand apart from this, each with a tween that feeds a setter.
 */
#include "gameplay/machines/pachinko/PachinkoBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/Layers.h"
#include "foundation/util/Utils.h"
#include "gameplay/machines/pachinko/PachinkoBall.h"
#include "gameplay/machines/pachinko/PachinkoElementPrize.h"
#include "gameplay/machines/pachinko/PachinkoElementTarget.h"
#include "gameplay/sound/PachinkoSoundController.h"

namespace Vessa {

REGISTER_COMPONENT(PachinkoBehaviour);

namespace {
using Haptic = HapticFeedback::HapticFeedbackType;
// Targets and diamonds sound at this one speed however fast the ball comes; needles and prizes use
// the real one.
constexpr float fixedStrikeSpeed = PachinkoSoundController::referenceSpeed;
// The strip's texture slides from empty to full between these offsets.
constexpr float progressOffsetEmpty = 0.35f;
// 0.35 + 0.42 = 0.77, the last entry of progressSteps, so both forms of progress end at the same
// place.
constexpr float progressOffsetSpan = 0.42f;
}  // namespace

void PachinkoBehaviour::Describe(Engine::Fields& fields) {
    fields("sounds", sounds)("ballTemplate", ballTemplate)("physicalBoard", physicalBoard);
    fields("physicalPrizes", physicalPrizes)("visualPrizes", visualPrizes)("targets", targets);
    fields("hammerContainer", hammerContainer)("hammer", hammer)("progressRenderer", progressRenderer);
    fields("xLimit", xLimit)("hammerSwingPosBack", hammerSwingPosBack)("hammerSwingPosHit", hammerSwingPosHit);
    fields("hammerSwingAngleBack", hammerSwingAngleBack)("hammerSwingAngleHit", hammerSwingAngleHit);
    fields("hammerAwayPosition", hammerAwayPosition);
}

void PachinkoBehaviour::Awake() {
    if (ballTemplate) ballTemplate->Object().SetActive(false);
}

void PachinkoBehaviour::OnEnable() {
    StartMoveAni();
    StopAniHammer();
    // The events are static and outlast this board, so OnDisable has to take both handlers off
    // again.
    PachinkoBall::OnHitTarget.Add(*this, &PachinkoBehaviour::OnBallHitTarget);
    PachinkoBall::OnHitOther.Add(*this, &PachinkoBehaviour::OnBallHitOther);
    SetActivePhysicalBoard(false);
}

void PachinkoBehaviour::OnDisable() {
    StopMoveAni();
    StopAniHammer();
    PachinkoBall::OnHitTarget.Remove(*this, &PachinkoBehaviour::OnBallHitTarget);
    PachinkoBall::OnHitOther.Remove(*this, &PachinkoBehaviour::OnBallHitOther);
}

void PachinkoBehaviour::Update() {
    LayOutRow();
}

void PachinkoBehaviour::SetupLayers() {
    using TelvaneX::Utils::SetLayerWithChildren;
    // The whole tree goes first; run last, it would overwrite the layers of a board or template
    // that sits beneath it.
    SetLayerWithChildren(GetTransform(), Layers::UI3D);
    if (physicalBoard) SetLayerWithChildren(physicalBoard->GetTransform(), Layers::SeparatePhysics);
    if (ballTemplate) SetLayerWithChildren(ballTemplate->GetTransform(), Layers::SeparatePhysicsActor);
}

void PachinkoBehaviour::SetActivePhysicalBoard(bool state) {
    if (physicalBoard) physicalBoard->SetActive(state);
}

void PachinkoBehaviour::SetActivePrize(int index, bool state) {
    const auto at = static_cast<std::size_t>(index);
    if (index < 0) return;
    if (at < physicalPrizes.size() && physicalPrizes[at]) physicalPrizes[at]->SetActive(state);
    if (at < visualPrizes.size() && visualPrizes[at]) visualPrizes[at]->SetActive(state);
}

Engine::Ref<Engine::Transform> PachinkoBehaviour::TargetAt(int index) const {
    const auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < targets.size() ? targets[at] : Engine::Ref<Engine::Transform>();
}

Engine::Ref<Engine::Transform> PachinkoBehaviour::VisualPrizeAt(int index) const {
    const auto at = static_cast<std::size_t>(index);
    if (index < 0 || at >= visualPrizes.size() || !visualPrizes[at]) return {};
    return visualPrizes[at]->GetTransform();
}

// The row of waiting balls.

void PachinkoBehaviour::LayOutRow() {
    if (readyToDrop.empty() || !ballTemplate) return;
    const float size = ballTemplate->GetSize();
    const float width = static_cast<float>(readyToDrop.size()) * size * rowSpacing;
    // The sway is shortened by half the row so that its edge, not its middle, stops at xLimit.
    // Five balls of size 0.2 make a row 1.05 wide; at a move value of 1 its centre is 2.5 - 0.525
    // = 1.975 and its right edge 2.5.
    const float offset = horizontalMoveValue * (xLimit - width / 2.0f);
    const Vector3 templatePosition = ballTemplate->GetTransform().LocalPosition();
    for (std::size_t i = 0; i < readyToDrop.size(); ++i) {
        const Engine::Ref<PachinkoBall>& ball = readyToDrop[i];
        if (!ball) continue;
        const float x = offset - width / 2.0f + (static_cast<float>(i) + 0.5f) * size * rowSpacing;
        Engine::Transform& transform = ball->GetTransform();
        transform.SetLocalPosition({x, templatePosition.y, templatePosition.z});
        // The body gets the world position too, so that physics and transform agree when the ball
        // is released.
        if (ball->theRigidbody) ball->theRigidbody->SetPosition(transform.Position());
    }
}

void PachinkoBehaviour::SetHorizontalMoveValue(float value) {
    horizontalMoveValue = value;
}

void PachinkoBehaviour::StartMoveAni() {
    // Both legs join at their ends, so the loop has no jump; a full swing takes 2 s.
    horizontalMoveValue = -1.0f;
    const auto set = [this](float v) { SetHorizontalMoveValue(v); };
    ani.Start(*this)
        .Value(-1.0f, 1.0f, swingSeconds, Engine::Ease::InOutSine, set)
        .Value(1.0f, -1.0f, swingSeconds, Engine::Ease::InOutSine, set)
        .Loop();
}

void PachinkoBehaviour::PrepareToDrop(int ballsCount) {
    for (const Engine::Ref<PachinkoBall>& ball : readyToDrop) {
        if (ball) Engine::Destroy(ball->Object());
    }
    readyToDrop.clear();
    for (int i = 0; i < ballsCount; ++i) {
        if (const Engine::Ref<PachinkoBall> ball = NewBall()) readyToDrop.push_back(ball);
    }
    // Places the new balls now rather than at the next Update, as they were all made at the
    // template's position.
    LayOutRow();
}

Engine::Ref<PachinkoBall> PachinkoBehaviour::NewBall() {
    if (!ballTemplate) return {};
    Engine::SceneObject& copy = Engine::Instantiate(ballTemplate->Object(), &GetTransform());
    const Engine::Ref<PachinkoBall> ball = copy.GetComponent<PachinkoBall>();
    copy.GetTransform().SetLocalPosition(ballTemplate->GetTransform().LocalPosition());
    copy.GetTransform().SetLocalRotation(ballTemplate->GetTransform().LocalRotation());
    copy.GetTransform().SetLocalScale(ballTemplate->GetTransform().LocalScale());
    // Kinematic before active: otherwise the ball could start to fall while it still waits in the
    // row.
    if (ball->theRigidbody) ball->theRigidbody->SetKinematic(true);
    copy.SetActive(true);
    return ball;
}

// Freed balls leave readyToDrop, so LayOutRow no longer sets their position, and PachinkoBall's
// own gravity takes over now that they are not kinematic.
void PachinkoBehaviour::DropBalls() {
    for (const Engine::Ref<PachinkoBall>& ball : readyToDrop) {
        if (!ball) continue;
        if (ball->theRigidbody) ball->theRigidbody->SetKinematic(false);
        ball->dropTime = Engine::Time::Now();
        dropping.push_back(ball);
    }
    readyToDrop.clear();
}

void PachinkoBehaviour::TakeAwayDropping() {
    for (const Engine::Ref<PachinkoBall>& ball : dropping) {
        if (ball) Engine::Destroy(ball->Object());
    }
    dropping.clear();
}

// What the balls strike.

void PachinkoBehaviour::OnBallHitTarget(PachinkoBall& ball, Engine::Collider& collider) {
    const Engine::Ref<PachinkoElementTarget> target = collider.Object().GetComponent<PachinkoElementTarget>();
    if (sounds) sounds->PlayHitForBallSpeed(fixedStrikeSpeed, true);
    // Empty references are swept out along with this ball. It happens before OnTargetReached, so a
    // listener that reads Dropping() no longer finds the ball there.
    std::erase_if(dropping,
                  [&ball](const Engine::Ref<PachinkoBall>& falling) { return !falling || falling.Get() == &ball; });
    HapticFeedback::Trigger(Haptic::ImpactHeavy);
    // A collider without the target component still ends the ball, but no index is reported.
    if (target) OnTargetReached(target->index);
}

void PachinkoBehaviour::OnBallHitOther(PachinkoBall& /*ball*/, const Engine::Collision& collision) {
    if (!collision.collider) return;
    const Engine::Ref<PachinkoElement> element = collision.Object().GetComponent<PachinkoElement>();
    if (!element) return;
    const float speed = glm::length(collision.relativeVelocity);
    switch (element->type) {
        case PachinkoElement::ElementType::Prize:
            if (sounds) sounds->PlayGet(speed);
            HapticFeedback::Trigger(Haptic::ImpactMedium);
            // The cast is unchecked: type Prize may stand only on a PachinkoElementPrize.
            OnPrizeHit(static_cast<PachinkoElementPrize&>(*element).index);
            break;
        case PachinkoElement::ElementType::Diamond:
            if (sounds) sounds->PlayHitForBallSpeed(fixedStrikeSpeed, false);
            HapticFeedback::Trigger(Haptic::ImpactLight);
            break;
        case PachinkoElement::ElementType::Needle:
            if (sounds) sounds->PlayHitForBallSpeed(speed, false);
            HapticFeedback::Trigger(Haptic::ImpactLight);
            break;
        // Other types make no sound and raise no event here, yet their OnHit still runs.
        default: break;
    }
    element->OnHit();
}

// The progress strip.

void PachinkoBehaviour::InitProgressMaterial() {
    if (progressMaterial || !progressRenderer) return;
    progressMaterial = progressRenderer->OwnMaterial(1);
}

Vector2 PachinkoBehaviour::ProgressOffset() const {
    return progressMaterial ? progressMaterial->GetTextureOffset("_MainTex") : Vector2{progressOffsetEmpty, 0.0f};
}

void PachinkoBehaviour::SetProgress(float value) {
    InitProgressMaterial();
    // Kept unclamped, while the strip stops at its ends; a value of 0.5 gives the offset 0.35 +
    // 0.21 = 0.56.
    currentProgressValue = value;
    if (progressMaterial) {
        progressMaterial->SetTextureOffset("_MainTex",
                                           {progressOffsetEmpty + progressOffsetSpan * Math::Clamp01(value), 0.0f});
    }
}

void PachinkoBehaviour::SetProgress(float value, float duration, float delay, bool from0) {
    // The old tween goes first, or it would go on writing over the new value.
    StopProgressAni();
    if (duration <= 0.001f) {
        SetProgress(value);
        return;
    }
    if (from0) SetProgress(0.0f);
    // The start is read when the tween is built, before the delay: 0 with from0, otherwise
    // wherever the last one stood.
    progressAni.Start(*this).Wait(delay).Value(currentProgressValue, value, duration, Engine::Ease::OutSine,
                                               [this](float v) { SetProgress(v); });
}

// currentProgressValue is left alone, so a later tween starts from the other form's value.
void PachinkoBehaviour::SetProgress_Discrete(float value) {
    if (!progressMaterial) return;
    const int last = static_cast<int>(progressSteps.size()) - 1;
    const float steps = static_cast<float>(last);
    // A value beyond 0..1 stands on the nearest end rather than reading past the steps.
    const int i = std::clamp(static_cast<int>(std::floor(steps * value)), 0, last);
    const auto at = static_cast<std::size_t>(i);
    // For 0.25, i is 2 and the blend runs halfway from 0.428 to 0.478, which gives 0.453. The last
    // step has no successor and is taken as it is.
    const float offset = i == last ? progressSteps[at]
                                   : Math::Lerp(progressSteps[at], progressSteps[at + 1],
                                                (value - static_cast<float>(i) / steps) * steps);
    progressMaterial->SetTextureOffset("_MainTex", {offset, 0.0f});
}

// The hammer.

void PachinkoBehaviour::SetHammerSwing(float value) {
    currentHammerSwingValue = value;
    const float v = Math::Clamp01(value);
    if (!hammer) return;
    // With the default angles, 0 stands at 135 degrees, 0.4 at 135 - 82 = 53 and 1 at -70.
    hammer->SetLocalEulerAngles({0.0f, 0.0f, hammerSwingAngleBack + v * (hammerSwingAngleHit - hammerSwingAngleBack)});
    hammer->SetLocalPosition(Math::LerpUnclamped(hammerSwingPosBack, hammerSwingPosHit, v));
}

// Sways between 0.4 and 0.7, short of the blow at 1, until StopAniHammer ends it.
void PachinkoBehaviour::StartAniHammerPrepareToHit() {
    StopAniHammer();
    const auto set = [this](float v) { SetHammerSwing(v); };
    hammerSequence.Start(*this)
        .Value(0.4f, 0.7f, 1.0f, Engine::Ease::OutCubic, set)
        .Value(0.7f, 0.4f, 0.666f, Engine::Ease::InOutSine, set)
        .Loop();
}

void PachinkoBehaviour::StartAniHammerHit() {
    // Killing the sway leaves currentHammerSwingValue where it was, so the blow goes on from that
    // pose without a jump.
    StopAniHammer();
    const auto set = [this](float v) { SetHammerSwing(v); };
    hammerSequence.Start(*this)
        .Call([this] {
            if (sounds) sounds->PlayHammerWhistle();
        })
        .Value(currentHammerSwingValue, 1.0f, 0.666f, Engine::Ease::OutQuad, set)
        .Call([this] {
            HapticFeedback::Trigger(Haptic::ImpactHeavy);
            if (sounds) sounds->PlayBreakPiggy();
        })
        .Wait(0.01f)
        .Call([] { HapticFeedback::Trigger(Haptic::Failure); })
        .Value(1.0f, 0.0f, 0.221778f, Engine::Ease::InCubic, set)
        .Wait(0.666f);
    // Added to the end of the sequence: the hammer leaves about 1.56 s after the start, once it
    // has swung back.
    if (hammerContainer) hammerSequence.Move(hammerContainer, hammerAwayPosition, 0.666f, Engine::Ease::InSine);
}

}  // namespace Vessa
