#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

/// An icon that plays its frames once, or there and back, and then rests on the first.
/// Its image may lie on any canvas, also one that stands in the world.
class AnimatedIcon final : public Engine::Component {
public:
    enum class State { Static, Once, Yoyo };

    void Describe(Engine::Fields& fields) override;

    void SetState(State value);
    /// An index outside the frames is ignored.
    void SetSprite(int index);
    void SetColor(Color color);

private:
    void Awake() override { SetState(State::Static); }
    void OnDisable() override { SetState(State::Static); }
    void Update() override;

    Engine::Ref<Engine::Image> targetImage;
    std::vector<Engine::Asset<Engine::Sprite>> sprites;
    float fps = 12.0f;

    State state = State::Static;
    int runningDirection = 1;
    int lastFrameIndex = 0;
    float lastChangeTime = 0.0f;
};
