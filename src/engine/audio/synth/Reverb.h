#pragma once

#include "engine/audio/synth/Signal.h"

namespace Engine::Synth {

/// The echoes of a small, soft room, without the dry sound. Each channel stands in a slightly different one.
/// In a loop, the echoes of the end carry on over the beginning.
Signal Reverberate(const Signal& dry, std::size_t channel, bool loop);

}  // namespace Engine::Synth
