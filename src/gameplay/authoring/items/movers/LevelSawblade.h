#pragma once

// A saw blade that runs along a path of chained backbone segments, there and back on its schedule, standing upright
// along it with its middle on the path. Its track is drawn along the path unless `visiblePath` is off. It hangs by the
// point half a blade behind it at the path's start; its other surfaces are half a blade ahead at the path's end, its
// two sides and its middle.

#include "gameplay/authoring/BackbonePath.h"
#include "gameplay/authoring/LevelItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

class Sawblade;

class LevelSawblade final : public LevelItem {
public:
    LevelSawblade();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return BackbonePath::surfaceCount; }
    Vector2 GetSurfaceDefaultRelativePosition(int surfaceIndex) const override {
        return BackbonePath::SurfaceDefaultRelativePosition(surfaceIndex);
    }
    /// Where the blade shows at the start of its schedule.
    OrientedPoint GetVisualAnchoringPoint(int surfaceIndex) override {
        return GetSurfacePoint(surfaceIndex, {0.5f, schedule.startT}, Space::World);
    }

    /// The track's width for a blade of that size.
    static float TrackWidth(float size) { return size * 0.0666f; }

    BackbonePath path;
    bool visiblePath = true;
    float visiblePathRezolution = 10.0f;  // m between the track's cross-sections
    float sawbladeSize = 2.0f;            // m across
    /// Its turn from the path's frame, or from the item's if it does not follow the path's turns.
    Quaternion startRotation = Math::identity;
    bool followPathRotation = true;
    MovingSchedule schedule;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    Sawblade& Blade();
    /// The track's pieces: one for each segment, then the caps at the path's end and at its start.
    Engine::SceneObject& PathContainer();
    void RefreshTrack();
};

}  // namespace Vessa
