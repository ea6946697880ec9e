#pragma once

// Components that do one thing when their object is created.

#include "engine/scene/Component.h"

class FrameRateSetter final : public Engine::Component {
public:
    static constexpr int framesPerSecond = 60;

private:
    void Awake() override;
};

class ResetTransformOnAwake final : public Engine::Component {
    void Awake() override;
};

class DestroyOnAwake final : public Engine::Component {
    void Awake() override;
};

/// Wipes the player's data. For development scenes only.
class ClearUserPrefsOnAwake final : public Engine::Component {
    void Awake() override;
};
