#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// Repeatable randomness for content. It never touches the shared generator, so looks don't change the game.
namespace Engine::Noise {

/// A number in 0..1 for each cell of a lattice.
float Hash(int x, int y, int z = 0);
/// Smooth bumps in 0..1, one for each unit.
float Smooth(Vector3 point);
/// Layers of ever finer bumps in 0..1 that repeat with each unit; the coarsest has `bumps` to the unit.
float Tiling(Vector2 point, int bumps, int layers, int seed);

}  // namespace Engine::Noise
