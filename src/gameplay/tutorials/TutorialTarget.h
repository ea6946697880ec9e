#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// One of a group of numbered targets that the ball is to pass in order.
class TutorialTarget final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// An activated target has its trigger off.
    void SetActivated(bool state);
    bool IsActivated() const { return isActivated; }
    /// By index; every target is greater than none.
    int CompareTo(const TutorialTarget* other) const { return other ? index - other->index : 1; }

    int index = 0;
    int group = 0;
    Engine::Ref<Engine::Renderer> theRenderer;
    Engine::Ref<Engine::Collider> triggerCollider;

private:
    void OnLevelReset() override;
    void OnLevelEnablePhysics(bool state) override;

    bool isActivated = false;
};

}  // namespace Vessa
