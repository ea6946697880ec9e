#pragma once

// What the items of swinging and turning obstacles share: the turn's amplitude, its timing, the preview of its start,
// and the bake into a kinematic `TurningObject`.

#include "gameplay/authoring/PointItem.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

class TurningObject;

class TurningItem : public PointItem {
public:
    /// The angle, in degrees, that it shows while edited: where its schedule starts.
    float PreviewAngle() const;

    float rotationAngle = 360.0f;  // degrees, half the sweep
    bool startBackwards = false;
    /// Its timing; the start direction follows `startBackwards`.
    MovingSchedule schedule;

protected:
    using PointItem::PointItem;

    /// A kind lists these after its own fields.
    void DescribeTurning(Engine::Fields& fields);
    /// Poses the turning object under the level object at the preview angle.
    void PlaceTurning(Engine::SceneObject& object) const;
    /// Hands the object over to the level as a kinematic body that turns, its colliders off until the level's
    /// physics is on.
    void BakeTurning(Engine::SceneObject& object, TurningObject& part,
                     const std::vector<Engine::Ref<Engine::Collider>>& colliders);
};

}  // namespace Vessa
