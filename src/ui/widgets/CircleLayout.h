#pragma once

#include "engine/scene/Component.h"

/// Turns its children evenly about the vertical axis.
class CircleLayout final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Update() override;

    bool forceUpdate = false;
    int lastChildCount = -1;
};
