#pragma once

#include "engine/scene/Component.h"

/// Marks a screen that is active for one frame at start-up, so that it sets itself up, and then hides until it is
/// wanted.
class WaitOneFrameAndDeactivate final : public Engine::Component {
private:
    void Update() override;
};
