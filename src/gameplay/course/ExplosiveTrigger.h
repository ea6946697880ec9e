#pragma once

#include "engine/scene/Component.h"
#include "gameplay/course/IExplosiveLevelPart.h"

/// Sits on the trigger of an explosive, and says what blows up when the ball enters it.
// TODO(obstacles): its fields in templates, and the mines that set it up
class ExplosiveTrigger final : public Engine::Component {
public:
    Engine::Ref<IExplosiveLevelPart> explosiveLevelPart;
    Engine::Ref<Engine::Collider> triggerCollider;
};
