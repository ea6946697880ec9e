#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "flow/hub/BaseState.h"
#include "foundation/game/VessaSphereModels.h"
#include "gameplay/camera/CameraMode.h"

namespace TelvaneX {
class GameTimer;
}

namespace Vessa {

class BallsCollectionItem;
class ScreenBallsCollection;
class SphereVeil;
class VisualSphereGarageController;
class VisualSphereView;

/// The garage: the player browses the balls in front of the level behind home, spins the one on show with a drag,
/// unlocks balls with coins and chooses the one to play with. It always leaves to home.
class StateBallsCollection : public BaseState {
public:
    /// Set by the road trip's rewards: the next visit takes the trip's glasses off.
    static inline bool takeOffLUTGlasses = false;
    /// A coin price above this shows the million badge.
    static constexpr int millionBadgeFrom = 999'999;
    /// The rings master's tournament opens at this level.
    static constexpr int tournamentLevel = 15;

    StateBallsCollection(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void Exit() override;

    /// The next ball of the progression, with the season's prize between its last and first.
    void OnNext();
    void OnPrev();
    void OnUnlock();
    void OnSelect();
    /// Back to home, with the selected ball on show again.
    void OnExit();

    [[nodiscard]] VessaSphereModels CurrentSphere() const { return currentSelectedSphere; }
    [[nodiscard]] VessaSphereModels VeiledSphere() const { return veiledSphere; }
    [[nodiscard]] int CurrentTab() const { return currentSelectedTab; }

protected:
    virtual void SetupViews();

    Engine::Ref<ScreenBallsCollection> currentScreen;
    CameraMode cameraMode = CameraMode::ballsCollection;
    /// The state's own name, as the app's return to the front reports it.
    std::string_view typeName = "StateBallsCollection";

private:
    enum class Swap { next, previous, leaving };

    void AddOrRemoveListeners(bool add);
    void UpdateCurrentSphereDetails();
    void ShowOwnedSphere(VessaSphereModels sphere);
    void ShowLockedSphere(VessaSphereModels sphere);
    /// The season's panel, under the season's prize ball.
    void ShowSeasonPanel(VessaSphereModels sphere);
    void OnSeasonDoublerClaim();
    void OnSeasonDoublerClaimed();
    void ChangeSphere(VessaSphereModels sphere, Swap swap);
    /// Where a walk through the progression lands, one step in `direction` (+1 or -1) from the ball on show.
    [[nodiscard]] VessaSphereModels Step(int direction);
    void AfterBrowse();
    void OnLUTGlasses();
    void OnSocialPage(int page);
    void OnTileSelected(VessaSphereModels sphere);
    void OnTabSelected(int tab);
    void SelectTab(int tab);
    void UpdateTiles();
    /// The cursor marks the tile of the ball on show, or hides when that ball has none.
    void UpdateSelectedCursorState();
    void ShowVeil();
    void LeaveFor(bool& homeFlag);
    void ChangeToMenu();
    void ReportPlaytime();
    [[nodiscard]] int LastUnlockedLevel() const;

    VessaSphereModels initialSelectedSphere = VessaSphereModels::none;
    VessaSphereModels currentSelectedSphere = VessaSphereModels::none;
    VessaSphereModels veiledSphere = VessaSphereModels::none;
    Engine::Ref<VisualSphereGarageController> currentController;
    Engine::Ref<VisualSphereView> previousSphereView;
    Engine::Ref<VisualSphereGarageController> previousController;
    int initialSelectedTab = 0;
    int currentSelectedTab = 0;
    bool exiting = false;
    std::map<VessaSphereModels, Engine::Ref<BallsCollectionItem>> sphereCollectionItems;
    /// Made on the first veiled ball of a visit, and gone at its end.
    Engine::Ref<SphereVeil> sphereVeil;
    static inline Engine::Ref<TelvaneX::GameTimer> playtimeTimer;
    /// Owns what is bound while the garage is current.
    std::optional<Engine::Owner> listeners;
};

}  // namespace Vessa
