#pragma once

#include "engine/scene/Component.h"

/// Rebuilds the angled image of its object whenever their rectangle changes size.
class WidthAndHeightAsUV1 final : public Engine::Component {
private:
    void LateUpdate() override;

    Vector2 recordedSize;
};
