#pragma once

#include "engine/scene/Component.h"
#include "gameplay/obstacles/hazards/IExplosiveLevelPart.h"

/// Sits on the trigger of an explosive, and says what blows up when the ball enters it. The explosive fills in its
/// part when its level starts.
class ExplosiveTrigger final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<IExplosiveLevelPart> explosiveLevelPart;
    Engine::Ref<Engine::Collider> triggerCollider;
};
