#pragma once

// A conveyor belt of a given width and length, its top at the origin, y up and running along z. Its template's level
// object holds the `Conveyor`; the belt and the rolls at its ends are stretched from source meshes.

#include "gameplay/authoring/PointItem.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

class LevelConveyor final : public PointItem {
public:
    static constexpr float MAX_SPEED = 20.0f;  // m/s

    LevelConveyor() : PointItem({.label = "Conveyor", .model = "Prefabs/_Level/Conveyor"}) {}

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return surfaceCount; }

    float width = 4.0f;
    float length = 4.0f;
    float speed = 10.0f;  // m/s
    /// Shows the source meshes as they are.
    bool revertToOriginal = false;
    float physicalStepHeight = 0.015f;  // m, of the ends above the belt
    Engine::Asset<Engine::Mesh> originalMeshVisualStep;
    Engine::Asset<Engine::Mesh> originalMeshVisualBelt;

private:
    static constexpr int surfaceCount = 5;

    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    /// False, having said why, when a source mesh is missing.
    bool RefreshMeshes();
    void RefreshPartsLocation();
};

}  // namespace Vessa
