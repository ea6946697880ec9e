#pragma once

#include "engine/scene/Component.h"

/// An aid for laying out sliced images. It has no work in the running game, and leaves.
class PixelPerUnitSetter final : public Engine::Component {
private:
    void Awake() override { Engine::Destroy(*this); }
};
