#pragma once

#include "engine/scene/Component.h"

/// Base of the components that use their transform all the time. `GetTransform` needs no search, so it keeps nothing.
class CachedComponent : public Engine::Component {
public:
    /// Freezes the game so that the moment can be looked at.
    static void DebugBreak() { Engine::Time::SetTimeScale(0.0f); }
};
