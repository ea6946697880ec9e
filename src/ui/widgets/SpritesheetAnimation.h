#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}  // namespace Engine

/// Plays a list of sprites on its image, round and round.
class SpritesheetAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override { ShowSprite(0); }
    void Update() override;
    void ShowSprite(std::size_t index);

    float fps = 8.0f;
    std::vector<Engine::Asset<Engine::Sprite>> sprites;
    std::size_t currentSprite = 0;
    float timer = 0.0f;
};
