/*
 * Answers which layers collide, from a matrix read out of the settings, and passes the runtime's
 * stepping, building and showing on to the one simulation world.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/Assets.h"
#include "engine/physics/simulation/World.h"

namespace Engine::Physics {
namespace {

using LayerMatrix = std::array<LayerMask, Layers::count>;

/// A pair of layers is listed once, under either of them.
LayerMatrix LoadLayerMatrix() {
    LayerMatrix matrix;
    for (const auto& [name, others] : Assets::LoadJson("Settings/Collisions").Members()) {
        const int layer = Layers::NameToLayer(name);
        // Must come before the cast below, which would turn a negative layer into a huge index.
        if (layer < 0) others.Fail("unknown layer");
        matrix[static_cast<std::size_t>(layer)] = ValueOf<LayerMask>(others);
    }
    return matrix;
}

}  // namespace

bool LayersCollide(int first, int second) {
    // Read on the first call and kept, so later changes to the asset have no effect.
    static const LayerMatrix matrix = LoadLayerMatrix();
    return matrix.at(static_cast<std::size_t>(first)).Contains(second) ||
           matrix.at(static_cast<std::size_t>(second)).Contains(first);
}

void Step(float seconds) {
    Simulation::World::Instance().Step(seconds);
}

void BuildAhead() {
    Simulation::World::Instance().BuildAhead();
}

void ShowPoses(float fraction) {
    Simulation::World::Instance().Show(fraction);
}

}  // namespace Engine::Physics
