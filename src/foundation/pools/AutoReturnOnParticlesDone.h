#pragma once

#include "engine/scene/Component.h"

/// Sends a pooled effect back to its pool when its last particle has gone.
class AutoReturnOnParticlesDone final : public Engine::Component {
    void Start() override;
    void OnParticleSystemStopped();
};
