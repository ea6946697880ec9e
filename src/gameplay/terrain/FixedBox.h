/*
 * Declares a themed block that answers theme changes and the level's physics switch, the latter
 * through a collider reference described as a field.
 */
#pragma once

#include "gameplay/terrain/ThemedPiece.h"

namespace Vessa {

/// A block that never moves.
class FixedBox final : public ThemedPiece {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    Engine::Ref<Engine::Collider> theCollider;

private:
    void OnLevelEnablePhysics(bool state) override;
};

}  // namespace Vessa
