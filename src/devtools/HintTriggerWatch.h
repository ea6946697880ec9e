#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

/// Wires the scene "HintTrigger": counts the times that a ball enters and leaves the hint triggers, on a label, since
/// nothing of the game shows a hint for them yet.
class HintTriggerWatch final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Report();

    Engine::Ref<Engine::Text> label;
    int entered = 0;
    int left = 0;
};

}  // namespace Vessa
