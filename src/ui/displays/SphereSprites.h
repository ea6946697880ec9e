#pragma once

#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Sprite;
}  // namespace Engine

/// The flat picture of each ball, for every screen that shows one.
class SphereSprites final : public Engine::Component {
public:
    /// A failure is logged: a model without a picture gives the first ball's, and without a table there is none.
    static Engine::Asset<Engine::Sprite> GetSprite(Vessa::VessaSphereModels sphereModel);

    /// These stride through all balls from a random start, so that neighbours on a board differ.
    static Engine::Asset<Engine::Sprite> GetNextSprite();
    static Vessa::VessaSphereModels GetNextSphereModel();

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override { instance = this; }

    static inline Engine::Ref<SphereSprites> instance;
    /// A picture's path is this and its model's name.
    std::string pathPrefix;
};
