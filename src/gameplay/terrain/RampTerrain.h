#pragma once

#include "engine/scene/Component.h"
#include "gameplay/environment/themes/MaterialSet.h"

namespace Vessa {

/// Scrolls the overlay of the top of a strip of road, if its material has one.
class RampTerrain final : public Engine::Component {
public:
    static constexpr std::string_view propertyName = "_OverlayTex";

    void Describe(Engine::Fields& fields) override;
    /// Follows a change of the top material. It scrolls a copy, since other strips share the theme's.
    void PrepareMaterials();

    Engine::Ref<Engine::Renderer> renderer;
    float speed = 1.0f;  // texture lengths a second

private:
    void Update() override;

    MaterialSet::Material topMaterial;
    bool topMaterialIsValid = false;
    Vector2 offset;
};

}  // namespace Vessa
