#pragma once

#include <string>

namespace Vessa {
class SharedData;
}

namespace Drive {

/// The game's hub; null during its first frames, and in scenes without the game.
Vessa::SharedData* FindShared();

/// Like "StateMenu"; empty when there is none.
std::string StateName();

}  // namespace Drive
