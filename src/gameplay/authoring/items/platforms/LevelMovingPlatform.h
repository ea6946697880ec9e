#pragma once

// A moving platform: a slab whose top lies on its path and whose body hangs 1.2 m below, carried along the path
// there and back on its schedule. It hangs by its rear edge at the path's start; its other surfaces are its front
// edge at the path's end, its left and right edges and its top.

#include "gameplay/authoring/BackbonePath.h"
#include "gameplay/authoring/LevelItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

class LevelMovingPlatform final : public LevelItem {
public:
    static constexpr float thickness = 1.2f;  // m, as a road's

    LevelMovingPlatform();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return BackbonePath::surfaceCount; }
    Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) const override;
    /// Where the platform shows at the start of its schedule.
    OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override {
        return GetSurfacePoint(surfaceIndex, {0.5f, schedule.startT}, Space::World);
    }

    Vector3 Size() const { return {platformWidth, thickness, platformLength}; }
    /// The path's poses for the platform, in the frame of the level that holds it.
    std::vector<OrientedPoint> PathInLevel();

    BackbonePath path;
    float platformWidth = 4.0f;
    float platformLength = 4.0f;
    float edgeSize = 0.25f;
    float cornerSize = 0.6f;
    float colliderPadding = 0.03f;  // m inside each side
    /// Its turn from the path's frame, or from the item's if it does not follow the path's turns.
    Quaternion startRotation = Math::identity;
    bool followPathRotation = true;
    MovingSchedule schedule;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    Engine::SceneObject& PlatformObject();
};

}  // namespace Vessa
