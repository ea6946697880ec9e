#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class CapsuleCollider;
class Material;
class MeshCollider;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

class MovingBehaviour;

/// A spike set into the road that thrusts up out of its rim and sinks back on its own timing, a `MovingBehaviour`
/// beside it. Its own z points up from the road. Sunk, it is its full height below the road; out, it stands that high.
class Spike : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Sizes the shaft, the point, the rim and the colliders to `spikeWidth` by `spikeHeight`, and shows the collider
    /// that it uses.
    void ApplySize();
    /// Dresses it: the shaft takes a copy of `shaft` of its own, its stripes repeated over its size, which it keeps
    /// for as long as the theme gives it that same material.
    void Dress(const std::shared_ptr<Engine::Material>& shaft, const std::shared_ptr<Engine::Material>& point,
               const std::shared_ptr<Engine::Material>& ring);
    /// Puts the spike out by `value`, the eased share of its thrust: 0 sunk, 1 out.
    void MoveSpike(float value);
    /// Where its movement puts it at a move's linear progress, for previews.
    void LevelEditorMoveSpike(float currentT, int currentDirection);
    /// The collider in use.
    [[nodiscard]] Engine::Collider* ActiveCollider() const;

    float spikeWidth = 1.0f;   // m
    float spikeHeight = 1.0f;  // m
    Engine::Ref<Engine::Transform> body, tip, rim;
    Engine::Ref<Engine::Renderer> rendererBody, rendererTip, rendererRim;
    /// With a body it shoves what it meets as it thrusts, rather than pushing it out of the way.
    bool haveRigidbody = false;
    bool useCylinderCollider = false;
    Engine::Ref<Engine::CapsuleCollider> colliderCapsule;
    Engine::Ref<Engine::MeshCollider> colliderCylinder;
    Engine::Ref<MovingBehaviour> spikeMovement;

protected:
    /// How its errors name it.
    [[nodiscard]] virtual std::string_view KindName() const { return "Spike"; }

    void OnDestroy() override;
    void OnLevelInit() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelReset() override;
    void OnLevelStart() override;

private:
    std::shared_ptr<Engine::Material> materialBodyOriginal;
    std::shared_ptr<Engine::Material> materialBodyCurrent;
    Engine::Ref<Engine::Rigidbody> activeRigidbody;
};

}  // namespace Vessa
