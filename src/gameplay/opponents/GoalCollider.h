#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Vessa {

/// A goal of the goal-ball arena: a trigger that reports the goal ball rolling into it.
class GoalCollider final : public Engine::Component {
public:
    /// The goal ball entered a goal; with the goal's own position, by which a listener tells the goals apart.
    static inline Engine::Event<const Vector3&> OnGoal;

private:
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Vessa
