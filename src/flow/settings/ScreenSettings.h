#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class PlatformAccountSettingsGUI;
class PlayerNameEditor;
class UIButton;
class UIButtonToggle;

/// The settings window: the player's name, music, sound and haptics, the privacy page, the game's social pages, the
/// player's id and the version.
class ScreenSettings final : public UIWindow {
public:
    struct Actions {
        Engine::Action<const std::string&> onNameChanged;
        Engine::Action<> onMusic;
        Engine::Action<> onSound;
        Engine::Action<> onHaptic;
        Engine::Action<> onPrivacySettings;
        Engine::Action<> onSocialTikTok;
        Engine::Action<> onSocialInstagram;
        Engine::Action<> onSocialDiscord;
        Engine::Action<> onCopyUserID;
        Engine::Action<> onContinue;
    };

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;

    void SetActions(Actions value) { actions = std::move(value); }
    void ResetActions() { actions = {}; }
    void SetPlayerName(std::string_view player1Name);
    void SetUserID(std::string_view userID);
    void OnButtonContinue();

    Engine::Ref<UIButtonToggle> buttonMusic;
    Engine::Ref<UIButtonToggle> buttonSound;
    Engine::Ref<UIButtonToggle> buttonHaptic;
    /// Where the player's ball is shown.
    Engine::Ref<Engine::RectTransform> playerSphereTarget;

private:
    Actions actions;
    Engine::Ref<PlayerNameEditor> playerName;
    /// Draws over the window, and may replace the name with the account's.
    Engine::Ref<PlatformAccountSettingsGUI> accountPanel;
    Engine::Ref<UIButton> buttonPrivacySettings;
    Engine::Ref<UIButton> buttonSocialTikTok;
    Engine::Ref<UIButton> buttonSocialInstagram;
    Engine::Ref<UIButton> buttonSocialDiscord;
    Engine::Ref<UIButton> buttonCopyUserID;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::Text> labelTitle;
    Engine::Ref<Engine::Text> labelPlayerName;
    Engine::Ref<Engine::Text> labelMusic;
    Engine::Ref<Engine::Text> labelSound;
    Engine::Ref<Engine::Text> labelHaptic;
    Engine::Ref<Engine::Text> labelPrivacySettings;
    Engine::Ref<Engine::Text> labelUserID;
    Engine::Ref<Engine::Text> labelContinue;
    Engine::Ref<Engine::Text> labelAppVersion;
};

}  // namespace Vessa
