#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}  // namespace Engine

/// One picture for each environment.
class EnvironmentSprites final : public Engine::Component {
public:
    /// Environments count from 1. A failure is logged and gives null.
    static Engine::Asset<Engine::Sprite> GetSprite(int environment);

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override { instance = this; }

    static inline Engine::Ref<EnvironmentSprites> instance;
    /// Their paths: they are loaded when first asked for.
    std::vector<std::string> spritesEnvironments;
};
