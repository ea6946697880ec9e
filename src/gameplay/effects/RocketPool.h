#pragma once

#include "engine/assets/Template.h"

namespace Telvane {
class GameObjectsPool;
}

namespace Vessa {

/// The firework rockets that are waiting to be fired.
class RocketPool final : public Engine::Component {
public:
    /// Made on first use. Empty, with an error in the log, when its template is missing.
    static Engine::Ref<RocketPool> Instance();

    void Describe(Engine::Fields& fields) override;
    /// The caller activates and fires it; it comes back by itself.
    Engine::Ref<Engine::SceneObject> GetRocket();

private:
    void Awake() override;

    Engine::Asset<Engine::Template> rocketTemplate;
    Engine::Ref<Telvane::GameObjectsPool> rocketPool;
};

}  // namespace Vessa
