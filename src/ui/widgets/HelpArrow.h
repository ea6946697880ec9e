#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

/// An arrow that nudges back and forth towards what it points at: its first child, or else `arrow`.
class HelpArrow final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void StopAnimation() { tween.Kill(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }

    float offset = 30.0f;
    float duration = 0.5f;  // s, each way
    Engine::Ease ease = Engine::Ease::InQuad;
    Engine::Ref<Engine::RectTransform> arrow;
    float restX = 0.0f;
    Engine::Tween tween;
};
