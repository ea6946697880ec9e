#pragma once

#include "engine/scene/Component.h"

namespace Vessa::AI {

/// The steering of an opponent ball: once a frame it leaves a vector, a force direction in the world whose length is
/// its strength, and the ball takes it at its next physics step. A vector is taken once: a second step in the same
/// frame gets none. Each kind of opponent derives its own.
class AIInputProcessor : public Engine::Component {
public:
    /// The pending vector's x and y; it stays pending.
    [[nodiscard]] Vector2 GetCurrentInput() const { return {inputContainer.x, inputContainer.y}; }
    /// The pending vector, which is cleared; zero when nothing is pending.
    Vector3 ConsumeVessaInput();
    /// Called by the opponent ball's own reset.
    virtual void Reset() {}

protected:
    /// Once, before the first frame.
    virtual void OnStart() {}
    /// Each frame.
    virtual void OnUpdate() {}

    Vector3 inputContainer;

private:
    void Start() final { OnStart(); }
    void Update() final { OnUpdate(); }
};

}  // namespace Vessa::AI
