#pragma once

// A moving box: a solid box that slides along its path there and back on its own timing and shoves the ball out of
// its way. Its template's bevelled box of size 1 is resized to its size with its bevels kept; it hangs by its level
// object's origin.

#include "gameplay/authoring/BackbonePath.h"
#include "gameplay/authoring/LevelItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

class MovingBox;

class LevelMovingBox final : public LevelItem {
public:
    LevelMovingBox();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 1; }

    Vector3 size = Math::one;  // m
    BackbonePath path;
    /// Its timing, which its box's movement takes over.
    MovingSchedule item;
    /// The box of size 1 that it resizes; loaded from the template when it is not set.
    Engine::Asset<Engine::Mesh> originalMesh;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    MovingBox* Box();
    void SetupItemMovement(MovingBox& box) const;
    std::vector<OrientedPoint> PathInLevel();
};

}  // namespace Vessa
