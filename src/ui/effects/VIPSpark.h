#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

/// A sparkle. Those under one parent pop one after another, about a second apart.
class VIPSpark final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// One sparkle, after which the object deactivates.
    void SparkOnce();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ani.Kill(); }
    void Reset();

    bool autoPlayOnEnable = true;
    float sparkDuraion = 0.666f;  // s

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float initScale = 1.0f;
    Engine::Tween ani;
};
