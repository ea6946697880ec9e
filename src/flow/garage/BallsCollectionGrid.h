#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class GridLayout;
class RectTransform;
}  // namespace Engine

namespace Vessa {

/// Spreads the garage's tiles across the width of their grid, whatever the width of the screen.
class BallsCollectionGrid final : public Engine::Component {
public:
    /// The room that the cells leave is shared out in this many parts, however many columns there are.
    static constexpr float spacingShares = 7.0f;

private:
    void Update() override;

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::GridLayout> grid;
};

}  // namespace Vessa
