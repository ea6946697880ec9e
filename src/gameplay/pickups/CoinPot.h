#pragma once

#include <vector>

#include "gameplay/level/LevelPart.h"

namespace Engine {
class Collider;
class Material;
class Renderer;
}  // namespace Engine

namespace Vessa {

/// A pot of gold on the course. The ball that rolls into it is offered the pot's coins; the run decides the rest, and
/// the pot only shows itself, switches its trigger and wears one of its looks.
class CoinPot final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// A collected pot is hidden and lets the ball pass.
    void SetCollected(bool state);
    /// A look outside the list leaves the pot as it is.
    void SetPotMaterial(int index);
    void EnablePhysics(bool state);

    Engine::Ref<Engine::Collider> triggerCollider;
    bool isCollected = false;
    Engine::Ref<Engine::Renderer> potRenderer;
    std::vector<Engine::Asset<Engine::Material>> potMaterials;

private:
    void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
};

}  // namespace Vessa

namespace ResourceHandler {
Engine::Ref<Vessa::CoinPot> LoadCoinPot();
}
