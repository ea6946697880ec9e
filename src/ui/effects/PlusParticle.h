#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

/// A small image that rises, sways and fades, again and again.
class PlusParticle final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { sequence.Kill(); }
    void Reset();
    void SetProgress(float progress);

    Vector2 targetOffset;
    float cycleDuration = 3.0f;  // s
    float delay = 0.2f;          // s
    float speed = 100.0f;        // units a second

    Engine::Ref<Engine::Image> image;
    Vector2 posStart;
    float swayPhase = 0.0f;
    Engine::Tween sequence;
};
