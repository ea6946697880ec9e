#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Vessa {

class DebugControls;

/// For a development scene that tries the remote values: it keeps the debug menu open on their page, and empties the
/// settings store when the game goes to the background, so that each try starts afresh. It never empties a player's
/// store: in the game's own scene it only warns.
class HLSanityCheck final : public Engine::Component {
private:
    void Update() override;
    void OnApplicationPause(bool paused) override;

    Engine::Ref<DebugControls> menu;
};

}  // namespace Vessa
