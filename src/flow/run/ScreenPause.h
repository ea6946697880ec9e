#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}

namespace Vessa {

class UIButton;
class UIButtonToggle;

/// The pause dialog of a run: resume, and where the run allows them, quit and restart, with music and sound
/// toggles. It holds no rules; its owner hands it the actions and sets the toggles.
class ScreenPause final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;

    /// An empty action clears it; quit and restart are only shown when given.
    void SetActions(Engine::Action<> onResume, Engine::Action<> onQuit, Engine::Action<> onMusic,
                    Engine::Action<> onSound, Engine::Action<> onRestart);
    void SetToggles(bool musicOn, bool soundOn);

private:
    void OnButtonResume();
    void OnButtonQuit();
    void OnButtonRestart();
    void OnButtonMusic();
    void OnButtonSound();

    Engine::Action<> onResume, onQuit, onRestart, onMusic, onSound;
    Engine::Ref<UIButton> buttonResume;
    Engine::Ref<Engine::Text> buttonResumeLabel;
    Engine::Ref<UIButton> buttonQuit;
    Engine::Ref<Engine::Text> buttonQuitLabel;
    Engine::Ref<UIButton> buttonRestart;
    Engine::Ref<Engine::Text> buttonRestartLabel;
    Engine::Ref<UIButtonToggle> buttonMusic;
    Engine::Ref<UIButtonToggle> buttonSound;
};

}  // namespace Vessa
