#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "gameplay/ball/views/VisualSphereViewModel.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Vessa {

/// The rings master's ball: a ring spins round it for each ring won in tournaments, and a number tells how many.
/// A count given while its parts load shows once they are in.
class VisualSphereViewRingsMaster final : public VisualSphereViewModel<VessaSphereModels::RingsMaster> {
public:
    void SetRingsCount(int count);
    void UpdateAfterLoad() override;
    [[nodiscard]] int RingsCount() const { return ringsCount; }

private:
    void ApplyCount();

    int ringsCount = 1;
};

/// The rings round the ball, one child each: the first is cloned for more and the extra ones go. Each spins its own
/// way, a little smaller than the one before.
class VisualSphereViewRingsMasterRings final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("materials", materials); }
    void SetRingsCount(int count);

private:
    std::vector<Engine::Asset<Engine::Material>> materials;
    /// Its own, so that the rings never change how a level is put together.
    Engine::RandomGenerator random{40};
};

/// The number on the ball: one digit below 10, else two; 0 to 99.
class VisualSphereViewRingsMasterNumber final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetNumber(int number);

private:
    /// The material of each digit, 0 to 9.
    std::vector<Engine::Asset<Engine::Material>> digitsMaterials;
    Engine::Ref<Engine::Renderer> rendererSingle;
    Engine::Ref<Engine::Renderer> rendererDouble0;
    Engine::Ref<Engine::Renderer> rendererDouble1;
};

}  // namespace Vessa
