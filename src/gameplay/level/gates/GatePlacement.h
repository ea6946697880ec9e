#pragma once

// Where gates stand. A gate's floor bridges the gap from one level's finish point to the next one's start point.

#include "engine/core/Ref.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {

class FinishGate;
class Level;

OrientedPoint FinishGateLocation(const Level& level);
OrientedPoint StartGateLocation(const Level& level);
/// Where the level after this one starts.
OrientedPoint NextLevelLocation(const Level& level);

/// An open gate from the pool at the level's finish, beside the level in the scene.
Engine::Ref<FinishGate> PlaceFinishGate(const Level& level);
/// A closed one before its start.
Engine::Ref<FinishGate> PlaceStartGate(const Level& level);

}  // namespace Vessa
