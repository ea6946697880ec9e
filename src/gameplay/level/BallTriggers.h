#pragma once

// Volumes that report a ball passing through them.

#include "engine/scene/Component.h"

namespace Vessa {

/// Whether the collider is the player's ball or an opponent's.
bool IsBall(const Engine::Collider& collider);

/// An invisible trigger of unit size that code puts where it needs one; its creator places and scales it.
class GenericVessaSphereTrigger final : public Engine::Component {
public:
    static GenericVessaSphereTrigger& CreateBox(std::string name);
    static GenericVessaSphereTrigger& CreateSphere(std::string name);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static inline Engine::Event<GenericVessaSphereTrigger&> OnGenericVessaSphereTriggerEnter;
    static inline Engine::Event<GenericVessaSphereTrigger&> OnGenericVessaSphereTriggerExit;

    Engine::Ref<Engine::Collider> theCollider;
};

}  // namespace Vessa

/// A placed trigger for showing and hiding a hint.
class TutorialHintTrigger final : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    static inline Engine::Event<> OnTutorialHintTriggerEnter;
    static inline Engine::Event<> OnTutorialHintTriggerExit;
};
