#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Vessa {

/// The 3D pack on the opening screen: it sways while it waits, and tears open to lift its four cards into their
/// slots, from which the screen deals them.
class WorldsCardsPackController final : public Engine::Component {
public:
    static constexpr float unpackSeconds = 1.3f;

    void Describe(Engine::Fields& fields) override;

    void SetPlayIdle(bool state);
    /// The top tears away, the body sinks and the cards rise out of it.
    void GoToUnpack();
    /// Back to the closed pack.
    void GoToStatic();

    std::vector<Engine::Ref<Engine::Transform>> cardsContainers;
    std::vector<Engine::Ref<Engine::Transform>> cardsDummies;
    Engine::Ref<Engine::Transform> packBody;
    Engine::Ref<Engine::Transform> packTop;

private:
    void OnDisable() override { motion.Kill(); }

    Engine::Tween motion;
};

}  // namespace Vessa

namespace ResourceHandler {
Engine::Ref<Vessa::WorldsCardsPackController> LoadWorldsCardsPackController();
}  // namespace ResourceHandler
