#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// Wires the scene "Powerups": its buttons give the player's ball the bounce or the magnet for a few seconds, as a
/// powerup is given, and the label says how long each has left.
class PowerupsShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    template <class Powerup>
    void Give();

    Engine::Ref<UIButton> bounce;
    Engine::Ref<UIButton> magnet;
    Engine::Ref<Engine::Text> label;
    float seconds = 5.0f;
};

}  // namespace Vessa
