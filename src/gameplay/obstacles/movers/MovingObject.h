#pragma once

#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

/// Base of the obstacles that repeat one motion on a schedule: a reset poses them at their start and holds them, the
/// level's start sets them going. They keep going through the level's pause, which stops the physics clock anyway.
class MovingObject : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    MovingSchedule schedule;

protected:
    void OnLevelReset() override;
    void OnLevelStart() override { schedule.Start(); }

    /// One step of the schedule.
    virtual void OnFixedUpdate();
    /// Poses the object at a move's linear progress, which may stray a little outside 0..1.
    virtual void UpdateObject(float /*currentT*/, int /*currentDirection*/) {}

private:
    void FixedUpdate() override;
};

}  // namespace Vessa
