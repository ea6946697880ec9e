#pragma once

#include <functional>

#include "foundation/scene/CachedComponent.h"
#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {

/// A schedule that an obstacle holds beside itself, for a motion that is not its whole body's: the owner forwards the
/// level's reset and start to it and is called back with the eased progress, already turned round on backward moves.
/// One owner may hold several.
class MovingBehaviour final : public CachedComponent {
public:
    using Callback = std::function<void(float value, int direction)>;

    void Describe(Engine::Fields& fields) override;

    /// The eased share of a move at its linear progress `timeT`: from 1 back to 0 on a backward move.
    float CalculateCurrentT(float timeT, int direction) const;

    /// Poses the owner at its start and holds it until `OnLevelStart`.
    void OnLevelReset();
    void OnLevelStart() { schedule.Start(); }
    void UpdateObject(float currentT, int currentDirection) const;

    /// Set by the owner, which clears it before it goes.
    Callback updateObjectCallback;
    MovingSchedule schedule;

private:
    void FixedUpdate() override;
};

}  // namespace Vessa
