#pragma once

#include "ui/buttons/UIButtonShine.h"

namespace Engine {
class Text;
}

namespace Vessa {

/// "TRY AGAIN" in the race against recorded runs: free for a player who has never restarted, else paid with a
/// ticket.
class ButtonRestartLevel final : public UIButtonShine {
public:
    void Describe(Engine::Fields& fields) override;
    using UIButtonShine::Show;
    void Show(bool instant) override;
    void SetFree(bool state);

private:
    Engine::Ref<Engine::SceneObject> iconPlay;
    Engine::Ref<Engine::SceneObject> iconFree;
    Engine::Ref<Engine::Text> label;
};

}  // namespace Vessa
