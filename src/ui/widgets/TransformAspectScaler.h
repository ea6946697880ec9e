#pragma once

#include "engine/scene/Component.h"

/// Scales its object once, by the screen's width over its height.
class TransformAspectScaler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    float aspectFrom = 16.0f / 9.0f;
    float aspectTo = 4.0f / 3.0f;
    float scaleFrom = 1.0f;
    float scaleTo = 0.75f;
    bool destroyAfter = true;
};
