#pragma once

#include "gameplay/obstacles/movers/MovingObject.h"

namespace Engine {
class Mesh;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

/// A panel on a piston that punches out of its housing and draws back on its schedule, throwing whatever stands in
/// front of it. Its own z points the way it punches; its panel moves as a kinematic body, so what it hits takes its
/// speed.
class SpringBumper final : public MovingObject {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// How far the panel stands out at `currentExtent`, in m from the back of the housing.
    [[nodiscard]] float Extension() const;
    /// Puts the panel out by `currentExtent`, moving its body or, for previews, only its container; the piston and
    /// the coils stretch to reach it.
    void UpdateExtent(bool moveRigidbody);

    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Transform> bumperBase, piston;
    std::vector<Engine::Ref<Engine::Transform>> coils;
    Engine::Ref<Engine::Transform> bumperContainer;
    float extentMin = 1.0f;      // m
    float extentMax = 3.0f;      // m
    float currentExtent = 0.0f;  // share of the way from `extentMin` to `extentMax`
    float pistonFactor = 1.0f;
    Engine::Ref<Engine::Renderer> rendererBumperBase, rendererBumper, rendererPiston;
    std::vector<Engine::Ref<Engine::Renderer>> renderersCoils;
    /// The panel, a metre square, which its item stretches to its size.
    Engine::Asset<Engine::Mesh> originalBumperMesh;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

protected:
    void OnLevelEnablePhysics(bool state) override;
    void UpdateObject(float currentT, int currentDirection) override;
};

}  // namespace Vessa
