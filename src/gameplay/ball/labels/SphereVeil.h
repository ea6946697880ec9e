#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Vessa {

class VisualSphereView;

/// Covers a ball of the collection until it is unveiled; it follows the view it covers and vanishes with it.
class SphereVeil final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Covers the view and shows itself.
    void Activate(Engine::Ref<VisualSphereView> view);
    /// Lifts the veil off; it vanishes once it is up.
    void Unveil();
    void StopUnveil() { aniUnveil.Kill(); }

    /// The part that lifts.
    Engine::Ref<Engine::Transform> veilTransfrom;

private:
    void LateUpdate() override;
    void OnDisable() override { StopUnveil(); }

    Engine::Ref<VisualSphereView> sphereView;
    Engine::Tween aniUnveil;
};

}  // namespace Vessa
