#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "flow/hub/BaseMediator.h"
#include "foundation/scene/CameraUse.h"

namespace Vessa {

class ScreenSettings;
class VisualSphereUIController;
class VisualSphereView;

/// Opens the settings window from home and carries out what the player changes there. A player who has visited
/// the game's three social pages is given their ball when the window closes. The window shows the player's ball.
class MediatorSettings final : public BaseMediator {
public:
    static constexpr std::string_view screenPath = "Prefabs/_UI/Settings/ScreenSettings";
    static constexpr std::string_view tikTokPage = "https://www.tiktok.com/@vessa.game";
    static constexpr std::string_view instagramPage = "https://www.instagram.com/vessa.game";
    static constexpr std::string_view discordPage = "https://discord.gg/vessa";

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorSettings> Create(SharedData& shared, Engine::Action<> onFinish);
    void Init(Engine::Action<> onFinish);

private:
    void OnDestroyMediator() override;
    void ScreenSettings_OnShown();
    void Settings_NameChanged(const std::string& newName);
    void Settings_OnMusic();
    void Settings_OnSound();
    void Settings_OnHaptic();
    void Settings_OnSocial(void (*markVisited)(SharedData&), std::string_view page);
    void Settings_OnContinue();
    void ShowToggles();
    void PreparePlayerSphere();
    void ShowPlayerSphere();
    void PlacePlayerSphere();
    /// Until the ball is handed back.
    Engine::Routine KeepPlayerSphereInItsSocket();
    void ReleasePlayerSphere();

    Engine::Action<> OnFinish;
    std::string previousPlayerName;
    Engine::Ref<ScreenSettings> screenSettings;
    Engine::Ref<VisualSphereView> playerSphereView;
    Engine::Ref<VisualSphereUIController> playerSphereController;
    Engine::Tween pendingPlayerSphere;
    Engine::RoutineHandle followingSocket;
    /// The final UI ball camera, which draws the ball, held while the window shows it.
    CameraUse playerSphereCamera;
};

}  // namespace Vessa
