#pragma once

#include "gameplay/level/LevelPart.h"

namespace Vessa {

/// A grey block of a course that is still being tried out. It does nothing but stand there and be collided with.
class ProtoBox final : public LevelPart {};

}  // namespace Vessa
