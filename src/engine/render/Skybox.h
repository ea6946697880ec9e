#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// While enabled, gives the camera on its object a sky other than that of the render settings.
class Skybox final : public Component {
public:
    void Describe(Fields& fields) override;

    Asset<Material> material;
};

}  // namespace Engine
