#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// The thin trigger inside a gate, which hands whatever enters it to the gate.
class FinishGateLine final : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override { TriggerEnter(other); }

    Engine::Action<Engine::Collider&> TriggerEnter;
};

}  // namespace Vessa
