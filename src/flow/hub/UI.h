#pragma once

#include "flow/hub/canvases/UIPropsCanvasMain.h"
#include "flow/hub/canvases/UIPropsCanvasOnTop.h"
#include "flow/hub/canvases/UIPropsCanvasScreens.h"
#include "flow/hub/canvases/UIPropsCanvasShops.h"
#include "foundation/resources/ILoadable.h"

namespace Engine {
class Camera;
class EventSystem;
}  // namespace Engine

class LUTGlassesFX;
class RewardedAdTicketAni;

namespace Vessa {

class MiniGameBonusBoxes;
class PickGameCarousel;
class UIHomeCTARenderer;
class UILifeBoostRenderer;

/// The registry through which states and mediators reach every screen and widget: the root of "Prefabs/UI".
/// It loads the four canvases over several frames, and takes over the items that each of them names.
class UI final : public Engine::Component,
                 public ILoadable,
                 public CanvasOnTopItems,
                 public CanvasMainItems,
                 public CanvasShopsItems,
                 public CanvasScreensItems {
public:
    void Describe(Engine::Fields& fields) override;

    /// Begins to load. When `OnLoaded` is raised, every marked screen has set itself up and is hidden.
    void Init();
    [[nodiscard]] float GetLoadPercent() const override { return loadPercent; }

    /// While it is off, no tap reaches any screen.
    void SetInteractable(bool state);
    [[nodiscard]] bool IsInteractable() const;
    void SetScreenLocked(bool state);

    /// Fade to the transition screen and back. The interface takes no taps in between.
    void ShowTransitionScreen(float fadeTime, Engine::Action<> onComplete, bool showLoading);
    void HideTransitionScreen(float fadeTime, Engine::Action<> onComplete = {});

    [[nodiscard]] Vector3 GetScreenPointForSlot(int slotIndex) const;
    [[nodiscard]] Vector3 GetScreenPointForIngameTicket() const;

    /// A negative amount leaves the number as it is.
    void SetActiveDisplayRVTickets(bool state, int amount, bool instant);
    /// What the player sees of a claimed offer: with all touches blocked, a ticket flies up and tears.
    void ConsumeRVTicket(int newAmount, Engine::Action<> onComplete);

    Engine::Ref<Engine::EventSystem> eventSystem;
    /// Draws all canvases but the one on top.
    Engine::Ref<Engine::Camera> uiMainCamera;
    Engine::Ref<Engine::Camera> uiOnTopCamera;
    Engine::Ref<RewardedAdTicketAni> rewardedAdTicketAni;
    Engine::Ref<LUTGlassesFX> lutGlassesFX;
    /// The call to play at the ball on home.
    Engine::Ref<UIHomeCTARenderer> homeCTARenderer;
    Engine::Ref<MiniGameBonusBoxes> miniGameBonusBoxes;
    /// A boost of lives in 3D, for the screens that offer one.
    Engine::Ref<UILifeBoostRenderer> lifeBoostRenderer;
    /// The pachinko screen's two cameras, which draw the board, and the piggy bank with the hammer in front.
    Engine::Ref<Engine::Camera> pachinkoCamera;
    Engine::Ref<Engine::Camera> pachinkoFrontCamera;
    /// The lockers' cabinet, with its camera.
    Engine::Ref<Engine::Transform> matchThreeCabinet;
    /// The ring of game-mode cards, with its own camera, kept with its angle for the whole session.
    Engine::Ref<PickGameCarousel> pickGameCarousel;

private:
    Engine::Routine Load();
    Engine::Routine WarmUp(std::vector<Engine::Ref<Engine::SceneObject>> screens);
    template <class Items>
    std::vector<Engine::Ref<Engine::SceneObject>> LoadCanvas(std::string_view name, Engine::Ref<Engine::Camera> camera);
    /// Hands screens what lies outside their own canvas.
    void WireScreens();

    float loadPercent = 0.0f;
};

}  // namespace Vessa
