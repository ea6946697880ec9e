#pragma once

// A block that stands where it is put: a wall to steer round or a step to climb. Its mesh is the template's unit box
// stretched to `size`, its edges and corners keeping their width; it hangs by the middle of its bottom.

#include "gameplay/authoring/LevelItem.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

class LevelFixedBox final : public LevelItem {
public:
    LevelFixedBox();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 1; }

    Vector3 size{1.0f, 1.0f, 1.0f};  // m
    /// The template's unit box, taken from its renderer the first time it is refreshed.
    Engine::Asset<Engine::Mesh> originalMesh;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;
};

}  // namespace Vessa
