#pragma once

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

class Gameplay;
class SoundController;

/// Readies a freshly loaded level's sounds: the environment the setter shows now, `model`'s ball sounds and the
/// ball's own top speed, then enters the level's sounds.
void PrepareSoundsForLevel(SoundController& sound, const Gameplay& gameplay, VessaSphereModels model);

}  // namespace Vessa
