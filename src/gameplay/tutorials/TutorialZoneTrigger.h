#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// The volume of a lesson: it tells when the player's ball comes in and goes out. Other balls, ghosts among them,
/// go unnoticed.
class TutorialZoneTrigger final : public Engine::Component {
public:
    Engine::Event<> OnEnter;
    Engine::Event<> OnExit;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Vessa
