#pragma once

#include "gameplay/terrain/ThemedPiece.h"

namespace Vessa {

/// A trough, surfaced like the top of the road.
class HalfPipe final : public ThemedPiece {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Engine::Collider> theCollider;

private:
    void OnLevelInit() override;
};

}  // namespace Vessa
