#include "flow/run/RunBall.h"

namespace Vessa {

// TODO(feature): the player's ball and its hub; until then a run has no ball and nothing to steer.
std::unique_ptr<RunBall> MakeRunBall(SharedData& /*shared*/) {
    return nullptr;
}

}  // namespace Vessa
