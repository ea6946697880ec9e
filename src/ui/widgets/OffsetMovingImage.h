#pragma once

#include "engine/scene/Component.h"

/// Scrolls a tiled image, by `speed` tiles a second.
class OffsetMovingImage final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    Vector2 speed{1.0f, 1.0f};
    bool useUnscaledTime = true;
};
