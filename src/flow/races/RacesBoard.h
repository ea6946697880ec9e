#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "foundation/game/VessaSphereModels.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace Vessa {

class CoinParticles;
class TicketsDisplay;
class UIButton;
class UILeaderboardItem;

/// What the races tab's board and the board after a race share: eight rows of the simulated tournament around the
/// player, the podium, the count-down to the week's end, and the climb of the player's row from one place to a better
/// one while the rows it overtakes slide past and drop a place. It writes nothing to the economy; starting a climb
/// shifts the simulated board.
class RacesBoard : public UIWindow {
public:
    static constexpr int leaderboardItemsCount = 8;
    static constexpr float leaderboardHSpacing = 10.0f;
    static constexpr float playerScale = 1.125f;
    static constexpr int endPositions = 4;
    static constexpr float endDuration = 2.0f;  // s, for the last four places of a climb

    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetLeaderboardDetails(const std::string& playerName, VessaSphereModels playerSphereModel, int playerPosition,
                               Engine::DateTime endTime);
    [[nodiscard]] int RowsCount() const { return rowsCount; }
    void UpdatePlayerName(const std::string& playerName);
    /// Climbs from `startPosition` to `playerPosition`, then calls `onAdvanceFinish`.
    void AdvancePlayer(int playerPosition, int startPosition, Engine::Action<> onAdvanceFinish);
    void StopLeaderboardAnimation() { leaderboardAni.Kill(); }
    void StopMainAnimation() { mainAnimation.Kill(); }

    [[nodiscard]] virtual float GetItemHPosition(float floatPosition) const;
    void SetPlayerPositionCurrent(int position) { playerPositionCurrent = position; }

    /// What the board shows now, for the driver and the tests.
    [[nodiscard]] int PlayerPositionCurrent() const { return playerPositionCurrent; }
    [[nodiscard]] int PlayerListIndex() const { return playerListIndex; }
    [[nodiscard]] const std::vector<Engine::Ref<UILeaderboardItem>>& Rows() const { return leaderboardItems; }
    [[nodiscard]] std::string PodiumName(int place) const;
    [[nodiscard]] bool IsAdvancing() const { return mainAnimation.IsActive(); }

    Engine::Ref<CoinParticles> coinParticlesSmall;
    Engine::Ref<CoinParticles> starParticlesSmall;
    Engine::Ref<TicketsDisplay> ticketsDisplayTitle;
    Engine::Ref<Engine::RectTransform> rewardSphere;

protected:
    void Update() override;
    void OnDisable() override;
    /// The finish's board scrambles the simulated board before every fill.
    virtual void BeforeFill() {}
    /// Whether a fill writes the settings store at once, so that its rivals outlast a kill.
    [[nodiscard]] virtual bool WritesStoreOnFill() const { return true; }
    /// How a row looks as the player's or a rival's, once its place and name are set.
    virtual void DressRow(UILeaderboardItem& row, int number, bool isPlayer);
    [[nodiscard]] virtual int PlayerSlot(int position) const;
    /// Plays the climb that `AdvancePlayer` has set up, in `mainAnimation`.
    virtual void PlayAdvance() = 0;
    void OnButtonChangePlayerName();

    void StartLeaderboardAnimation(float delay);
    virtual void SetPlayerPosition(float floatPosition);
    void SetPlayerPosition01(float value);
    void UpdatePodium();
    [[nodiscard]] float H() const { return leaderboardHItem + leaderboardHSpacing; }
    [[nodiscard]] UILeaderboardItem& PlayerRow() const;
    void PlaceChangeNameButton();

    Engine::Action<Engine::Ref<Engine::Text>> OnChangePlayerName;
    Engine::Action<> OnAdvanceFinish;

    Engine::Ref<Engine::RectTransform> leaderboardContainer;
    Engine::Ref<UILeaderboardItem> leaderboardItem;
    Engine::Ref<UIButton> buttonChangePlayerName;
    Engine::Ref<Engine::Text> timeLabel;
    std::array<Engine::Ref<Engine::Text>, 3> podiumNames;
    std::array<Engine::Ref<Engine::Image>, 3> podiumBalls;

    std::vector<Engine::Ref<UILeaderboardItem>> leaderboardItems;
    float leaderboardHItem = 0.0f;
    std::string playerName;
    Engine::Asset<Engine::Sprite> playerSphere;
    Engine::DateTime endTime;
    int playerListIndex = -1;
    int playerPositionCurrent = 0;
    int playerPositionStart = 0;
    int playerPositionTarget = 0;
    float moveDuration = endDuration;
    /// The finish's name button stays over the player's row while it climbs.
    bool followsNameButton = false;
    /// The player's row grows as its climb begins.
    bool scalesUpOnClimb = true;
    int rowsCount = leaderboardItemsCount;

    Engine::Tween mainAnimation;
    Engine::Tween leaderboardAni;
};

}  // namespace Vessa
