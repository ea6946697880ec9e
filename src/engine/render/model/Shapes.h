#pragma once

#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Outline.h"

/// The white shapes that models are composed from. Each is centred on the origin; round ones stand along y.
namespace Engine::Shapes {

/// How a round shape is swept about its axis.
struct Sweep {
    int segments = 24;
    float degrees = 360.0f;  // from +x towards +z
};

MeshBuilder Box(Vector3 size, float cornerRadius = 0.0f);
/// A flat rectangle in the xy plane that faces -z.
MeshBuilder Quad(Vector2 size);
MeshBuilder Sphere(float radius, Sweep sweep = {});
/// `height` includes the caps.
MeshBuilder Capsule(float radius, float height, Sweep sweep = {});
/// A cone is a cylinder with a top radius of 0.
MeshBuilder Cylinder(float radius, float topRadius, float height, float edgeRadius = 0.0f, Sweep sweep = {});
/// Its tube is a circle of `tubeSegments`, by default half the sweep's segments within 10 to 16.
MeshBuilder Torus(float radius, float tubeRadius, Sweep sweep = {}, int tubeSegments = 0);
/// Turns a profile of (radius, height) points about the y axis. Sharp corners stay sharp.
MeshBuilder Lathe(const Outline& profile, bool closed, Sweep sweep = {});
/// Gives an outline in the xy plane a depth along z, with rounded edges.
MeshBuilder Extrude(const Outline& face, float depth, float bevel = 0.0f);
/// Carries an upright outline along a path. Its texture coordinates are metres across and along.
MeshBuilder Rail(const Outline& section, const std::vector<Vector3>& path);
/// A tube through (x, y, z, radius) points. An open one has round ends.
MeshBuilder Tube(const std::vector<Vector4>& points, bool closed, int segments = 12);

}  // namespace Engine::Shapes
