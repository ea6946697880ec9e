#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {

class VisualSphereGameController;
namespace AI {
class MLEnvironmentModel;
}

/// A playtest's learned opponents: each one's visible ball with its place on the start grid.
using OpponentStartLocations = std::vector<std::pair<Engine::Ref<VisualSphereGameController>, OrientedPoint>>;

/// Puts every opponent back on its place of the grid, shown, unfinished and still: the agents stop, and each ball's
/// animations stop too, so that the hover of a ball that had finished lets go of it and leaves it on the grid.
void ShowOpponentsAtStart(AI::MLEnvironmentModel& model, const OpponentStartLocations& opponents);

}  // namespace Vessa
