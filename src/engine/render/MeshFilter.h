#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Holds the mesh that its object's `MeshRenderer` draws.
class MeshFilter final : public Component {
public:
    void Describe(Fields& fields) override;

    Asset<Mesh> mesh;
};

}  // namespace Engine
