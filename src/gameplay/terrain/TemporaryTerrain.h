#pragma once

#include "gameplay/environment/themes/MaterialSet.h"
#include "gameplay/terrain/ThemedPiece.h"

namespace Vessa {

/// A piece of road that dissolves once a ball has touched it, and is whole again after a respawn.
class TemporaryTerrain final : public ThemedPiece {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    /// Starts the fade as a touch would.
    void Activate();

    static inline Engine::Event<Engine::Ref<Engine::Collider>> OnTemporaryTerrainDisappeared;

    /// From the touch until the ball falls through, in seconds.
    float fadeTime = 2.0f;
    Engine::Ref<Engine::Collider> theCollider;

private:
    enum class State { Whole, Fading, Gone };

    void OnLevelInit() override;
    void OnLevelReset() override { Restore(); }
    void OnLevelDestroy() override;
    void FixedUpdate() override;
    void CopyMaterials();
    void Restore();
    void SetPresent(bool isPresent);

    /// Its own, so that each piece fades by itself.
    MaterialSet::Materials materials;
    State state = State::Whole;
    float passedTime = 0.0f;  // s
};

}  // namespace Vessa
