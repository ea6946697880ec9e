#pragma once

// Lets whoever wants to play the authored level in the scene have it baked, without knowing how.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Vessa {

class Level;

namespace LevelEditorPublicEvents {

inline Engine::Event<> OnLoadExistingLevel;

inline void FireLoadExistingLevel() {
    OnLoadExistingLevel();
}

}  // namespace LevelEditorPublicEvents
}  // namespace Vessa

namespace ResourceHandler {

/// Bakes the scene's authored level, if it has one, and returns the first level in the scene.
Engine::Ref<Vessa::Level> LoadExistingLevel();

}  // namespace ResourceHandler
