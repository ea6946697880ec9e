#pragma once

#include "gameplay/obstacles/turners/TurningObject.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// A hammer that hangs from a hinge and swings to and fro across the road, knocking the ball off.
class Hammer final : public TurningObject {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// The generated mesh of the head, in place of the head's capsule.
    bool useCylinderCollider = false;
    Engine::Ref<Engine::Collider> colliderCapsule;
    Engine::Ref<Engine::Collider> colliderCylinder;
    Engine::Ref<Engine::Renderer> theRenderer;

private:
    void Init() override;
    void OnLevelEnablePhysics(bool state) override;
    void OnLevelReset() override;
    /// Keeps one of the head's two colliders.
    void ChooseHeadCollider();
};

}  // namespace Vessa
