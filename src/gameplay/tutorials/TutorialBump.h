#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Vessa {

class TutorialBumpLeg;

/// The spring bumper that a lesson shows: a pad on two pistons above a base, which springs out with a bounce and a
/// dying wobble when it is activated. It only looks the part; nothing collides with it. Its parts are laid out for its
/// `size`, between 1.6 m and 10 m across.
class TutorialBump final : public Engine::Component {
public:
    static constexpr float smallest = 1.6f, largest = 10.0f;  // m
    static constexpr float springTime = 0.5f;                 // s

    void Describe(Engine::Fields& fields) override;

    /// Springs out from the initial pose to the final one.
    void Activate();
    /// Shows the final pose, or the initial one, at once.
    void SetActivated(bool state);
    /// Has it laid out again once this frame's updates are done.
    void SetDirty() { dirty = true; }
    /// One step of the spring, `v` from 0 to 1 and beyond while it bounces.
    void Transition(float v);
    void Refresh();

    Engine::Ref<Engine::Transform> bumperBase, bumperL, bumperC, bumperR;
    Engine::Ref<Engine::Transform> leg_R_0, leg_R_1, leg_L_0, leg_L_1;
    Engine::Ref<TutorialBumpLeg> leg_R, leg_L;
    Engine::Ref<Engine::Transform> bumper;
    float size = 1.0f;               // m across
    float bumperFinalExtent = 1.0f;  // m out from the base
    float bumperFinalAngle = 0.0f;   // degrees about its up
    float bumperInitialExtent = 0.5f;
    float bumperInitialAngle = 0.0f;
    float bumperExtent = 0.5f;
    float bumperAngle = 0.0f;
    float bumperShake = 0.0f;  // degrees of wobble
    float currentSize = std::numeric_limits<float>::max();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool dirty = false;
    Engine::Tween ani;
};

}  // namespace Vessa
