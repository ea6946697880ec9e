#pragma once

// A barrier that stands across the road, `size` wide: its template's barrier is stretched to that width, its ends
// kept as they are and its stripes laid a metre apart. The barrier is its level object's first child, which is what
// the level keeps.

#include "gameplay/authoring/PointItem.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

class EditableMesh;

class LevelRoadblock final : public PointItem {
public:
    LevelRoadblock() : PointItem({.label = "Roadblock", .model = "Prefabs/_Level/Roadblock"}) {}

    void Describe(Engine::Fields& fields) override;

    /// Moves every vertex to the end on its side, `width` apart, and lays the texture of all but the end faces along
    /// the barrier.
    static void Stretch(EditableMesh& barrier, float width);

    float size = 2.0f;  // m wide
    /// The barrier that it stretches; loaded from the template's barrier when it is not set, as no course hands one
    /// to the items it lays. With no mesh to stretch, or no barrier to show it, the level object is destroyed.
    Engine::Asset<Engine::Mesh> originalMeshSerialized;

private:
    void RefreshShape() override;
    void Bake() override;

    Engine::SceneObject* Barrier();
};

}  // namespace Vessa
