/*
 * Adds a lift to drag steering, paid for from a charge in seconds that is kept on the target. Each
 * step takes the input once, updates the record of the touch, and then either fires or refills;
 * steering follows in both cases. The activation type decides when a touch on the ground may fire
 * and how `Fire` lifts.
 */
#include "gameplay/ball/actuators/PhysicalSphereJetpackActuator.h"

#include <array>

#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/GameInputProcessor.h"
#include "gameplay/ball/PhysicalSphere.h"

namespace Vessa {
namespace {

/// A touch on the ground lifts only this much in its first moments with the type `a_on`.
constexpr float gentleLift = 0.2f;
constexpr float gentleLiftTime = 0.3f;  // s
/// The charge refills on the ground at this share of real time.
constexpr float refillRate = 0.5f;

}  // namespace

PhysicalSphereJetpackActuator::FiringRule PhysicalSphereJetpackActuator::RuleOf(JetpackActivationType type) {
    switch (type) {
        case JetpackActivationType::air:
        case JetpackActivationType::a_on: return {0.0f, 100.0f};
        // An average of squares is never negative, so a limit of 0 asks for no movement at all.
        case JetpackActivationType::t2m0: return {0.2f, 0.0f};
        case JetpackActivationType::t3mm: return {0.3f, 1e-11f};
        // No average can meet -1, so this type fires from the ground only through the test for a
        // still touch in `CanFire`.
        case JetpackActivationType::t2mg: return {0.2f, -1.0f};
        default: return {};
    }
}

void PhysicalSphereJetpackActuator::TrackGesture(float squaredInput) {
    if (IsDragUnderway()) {
        if (wasTouching) {
            ++steps;
            didMoveInCurrentGesture = squaredInput > 0.0f || didMoveInCurrentGesture;
            // Squared inputs of 4, 4 and 4 give 4 / 1 = 4, then 8 / 2 = 4, then 8 / 3 = 2.67. The
            // value sinks even under steady movement, which matters when choosing a limit in
            // `RuleOf`.
            InputSimpleMovingAverage = (squaredInput + InputSimpleMovingAverage) / static_cast<float>(steps);
        } else {
            InputSimpleMovingAverage = 0.0f;
            steps = 0;
            didMoveInCurrentGesture = false;
        }
    }
    wasTouching = IsDragUnderway();
}

bool PhysicalSphereJetpackActuator::CanFire(const Shared::PhysicalSphereProperties& physicalProperties,
                                            FiringRule rule) const {
    if (!IsDragUnderway() || vessaTarget->jetpackChargeTimeLeft <= 0.0f) return false;
    // In the air the rule isn't asked. A ball that has just left the ground, but isn't yet counted
    // as in the air, passes neither this test nor the one for the ground.
    if (physicalProperties.isInAir) return true;
    const bool stillTouch =
        vessaTarget->jetpackActivationType == JetpackActivationType::t2mg && !didMoveInCurrentGesture;
    return physicalProperties.isOnGround && DragTime() > rule.minimumDragTime &&
           (InputSimpleMovingAverage <= rule.largestInputAverage || stillTouch);
}

void PhysicalSphereJetpackActuator::Fire(Shared::PhysicalSphereProperties& physicalProperties,
                                         const Vector3& input) const {
    Shared::VessaTarget& target = *vessaTarget;
    const float dt = Engine::Time::FixedDeltaTime();
    switch (target.jetpackActivationType) {
        case JetpackActivationType::air:
            if (!physicalProperties.isInAir) return;
            PhysicalSphere::ApplyJetpackForce(physicalProperties, input, 1.0f);
            // The whole step is charged even if less is left, so the charge can end slightly below
            // zero; the clamp in the refill lifts it back.
            target.jetpackChargeTimeLeft -= dt;
            target.usingJetPack = true;
            return;
        case JetpackActivationType::a_on:
            target.jetpackChargeTimeLeft -= dt;
            target.usingJetPack = true;
            PhysicalSphere::ApplyJetpackForce(
                physicalProperties, input,
                !physicalProperties.isInAir && DragTime() < gentleLiftTime ? gentleLift : 1.0f);
            return;
        default:
            PhysicalSphere::ApplyJetpackForce(physicalProperties, input, 1.0f);
            target.jetpackChargeTimeLeft -= dt;
            target.usingJetPack = true;
            return;
    }
}

void PhysicalSphereJetpackActuator::HandleDragInput(Shared::PhysicalSphereProperties& physicalProperties) {
    const FiringRule rule = RuleOf(vessaTarget->jetpackActivationType);
    // Taken once and shared by the gesture, the lift and the steering, so that all three see the
    // same input.
    const Vector3 input = inputProcessor->ConsumeVessaInput();
    const float squaredInput = Math::SqrLength(input);
    TrackGesture(squaredInput);
    // Written in place, since this runs in every physics step.
    std::array<char, 96> line{};
    const auto written =
        fmt::format_to_n(line.data(), line.size(), "inputProcessor.IsTouchingBall():{} vessaInput.sqrMagnitude:{}",
                         IsDragUnderway(), squaredInput);
    // `format_to_n` returns the length of the untruncated text, so the smaller of the two sizes
    // keeps the view inside the buffer.
    Engine::Log::Write(Engine::Log::Level::Info, {line.data(), std::min(line.size(), written.size)});

    if (CanFire(physicalProperties, rule)) {
        Fire(physicalProperties, input);
    } else {
        Shared::VessaTarget& target = *vessaTarget;
        target.usingJetPack = false;
        if (physicalProperties.isOnGround) {
            // A step of 0.02 s gives back 0.01 s of charge, up to the total. An empty charge of 3
            // s thus needs 6 s on the ground.
            target.jetpackChargeTimeLeft =
                Math::Clamp(target.jetpackChargeTimeLeft + Engine::Time::FixedDeltaTime() * refillRate, 0.0f,
                            target.jetpackChargeTotalTime);
        }
    }
    Steer(physicalProperties, input);
}

}  // namespace Vessa
