#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Vessa {

/// The account's box of the settings window: an invitation to connect, or the connected name and the leaderboard.
/// The window holds it as a child, "Prefabs/_UI/Account/PlatformAccountPanel", so the two come and go together.
/// It is a part of the window's own canvas, not a box that the developers' GUI draws over the window each frame: so
/// it scales and sorts with the window, needs no search for it, and a tap on it never reaches the window beneath.
class PlatformAccountSettingsGUI final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The player's name was replaced by the account's, and the window that holds the panel should show it.
    Engine::Event<const std::string&> OnPlayerNameChanged;

private:
    void Awake() override;
    // The player's name can be edited at any time, and with it whether the account's is on offer. This comes before
    // the frame's layouts, so that a button is never shown where it has yet to be laid out.
    void Update() override { Refresh(); }
    void Refresh();
    void UseName();

    Engine::Ref<Engine::SceneObject> box;
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> hint;
    Engine::Ref<Engine::Button> buttonConnect;
    Engine::Ref<Engine::Button> buttonUseName;
    Engine::Ref<Engine::Button> buttonLeaderboard;
};

}  // namespace Vessa
