#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// How an item appears and goes: one value, 0 for hidden and 1 for shown, that subclasses turn into a look.
class UIShowHideTransition : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Both go on from the current value, in the share of their time that is left.
    virtual void Show();
    virtual void Hide();
    void StopTween() { tween.Kill(); }

    /// The object is active exactly while the value is above 0.
    void SetTransitionValue(float value);
    /// Stops what is running and sets the value, with no event.
    void JumpTo(float value);
    [[nodiscard]] float TransitionValue() const { return transitionValue; }

    float showDelay = 0.0f;     // s
    float showDuration = 0.1f;  // s
    Engine::Ease showEase = Engine::Ease::Linear;
    float hideDuration = 0.1f;  // s
    Engine::Ease hideEase = Engine::Ease::Linear;

    Engine::Event<> OnShowStarted;
    Engine::Event<> OnShowFinished;
    Engine::Event<> OnHideStarted;
    Engine::Event<> OnHideFinished;

protected:
    /// Runs `Init` unless it has run.
    void EnsureInitialized();
    /// Notes how the object looks when shown.
    virtual void Init() {}
    virtual void Apply(float /*value*/) {}

private:
    void Start() override { EnsureInitialized(); }
    Engine::Tween& AnimateTo(float target, float fullDuration, Engine::Ease ease);

    Engine::Tween tween;
    float transitionValue = 1.0f;
    bool initialized = false;
};
