#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class EventSystem;
}  // namespace Engine

/// Switches on a spare event system in a scene that has none.
class EventSystemHandler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;

    Engine::Ref<Engine::EventSystem> handledEventSystem;
};
