#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Shows and hides its object by switching it. An object may have only one.
class SimpleTransition : public Engine::Component {
public:
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }

private:
    void Start() override;
};

/// Leaves the showing and hiding to an animator.
class TransitionAnimator final : public SimpleTransition {
public:
    void Show() override {}
    void Hide() override {}
};

}  // namespace Vessa
