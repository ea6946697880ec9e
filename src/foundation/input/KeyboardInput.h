#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace TelvaneX {

/// Reports the keys that it has been asked to track.
class KeyboardInput final : public Engine::Component {
public:
    Engine::Event<Engine::Key> OnKeyDown;
    /// In every frame that the key is held, the first included.
    Engine::Event<Engine::Key> OnKeyStay;
    Engine::Event<Engine::Key> OnKeyUp;

    void AddTrackedKey(Engine::Key keyCode) { observedKeys.push_back(keyCode); }
    void ResetTrackedKeys() { observedKeys.clear(); }

private:
    void Update() override;

    std::vector<Engine::Key> observedKeys;
};

}  // namespace TelvaneX
