#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// Wobbles an image now and then, as if something stirred in a sack.
class SackMotion final : public Engine::Component {
private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { sequence.Kill(); }

    Vector2 sizeStart;
    Engine::Tween sequence;
};
