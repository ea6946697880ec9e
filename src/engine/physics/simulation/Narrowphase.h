#pragma once

/// Where two shapes touch.

#include <LinearMath/btTransform.h>

#include <vector>

namespace Engine::Simulation {

class Shape;

/// One place where shape A is near shape B, in world space.
struct Touch {
    btVector3 point;   // On B.
    btVector3 normal;  // Out of B, towards A.
    float distance;    // Negative when they overlap.
};

struct PlacedShape {
    const Shape& shape;
    btTransform pose;
};

/// Appends the places where the shapes are at most `reach` apart. Two triangle meshes never touch.
void FindTouches(const PlacedShape& a, const PlacedShape& b, float reach, std::vector<Touch>& touches);

}  // namespace Engine::Simulation
