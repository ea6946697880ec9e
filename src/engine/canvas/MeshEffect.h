#pragma once

#include "engine/canvas/paint/CanvasMesh.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Reworks the mesh of the graphic on its object each time that graphic builds it, while the effect is enabled.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(CanvasMesh& mesh) = 0;
};

}  // namespace Engine
