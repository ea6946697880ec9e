#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Turns its object once, on its first frame, so that its forward points straight up and its up along its parent's
/// up laid flat: a face that looks at the sky wherever its parent leans. While the game is not playing it keeps at it.
class AlignForwardToWorldUp final : public Engine::Component {
private:
    void Update() override;
};

}  // namespace Vessa
