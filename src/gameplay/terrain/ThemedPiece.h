#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// A course object that wears its theme on one renderer.
class ThemedPiece : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// When it is not set, the renderer on the piece's own object serves.
    Engine::Ref<Engine::Renderer> theRenderer;

protected:
    /// Null when it has none.
    Engine::Renderer* FindRenderer();
};

}  // namespace Vessa
