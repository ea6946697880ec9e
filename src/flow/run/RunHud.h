#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

class SharedData;

/// The run's heads-up display as the level run sees it: pause button, progress bar, coins, the row of spare balls and
/// the lives display at its end, the short notices and the skip button. Each part is shown, fed and hidden from here.
class RunHud {
public:
    enum class LevelBadge { Normal, Bonus, Hard };

    explicit RunHud(SharedData& shared) : shared(shared) {}

    void ShowRun(int levelID, LevelBadge badge);
    void HideRun(bool instant);
    /// Only the parts that the pause screen covers.
    void ShowPlayButtons(bool state);

    void SetProgress(float progress01);
    void ResetProgress();
    void SetLevelCoins(int coins, bool animated);
    void ShowLives();
    void SetLives(int count, float delay);
    void SetLivesVisible(bool state);
    /// The row's spare balls are pictures of the ball the player plays.
    void ShowLivesPicture();
    /// Where spare ball `slot` sits, in pixels.
    [[nodiscard]] Vector3 SlotScreenPoint(int slot) const;
    void ShowTickets(bool state, int amount);

    void Notify(std::string_view text, Color color = Color::white);
    void ShowHardLevelBanner();

private:
    /// The player's ball, in the picture of the lives display for as long as the run's HUD shows.
    void ShowLivesBall();
    void ReleaseLivesBall();
    /// The model of the ball in play, or else the one selected.
    [[nodiscard]] VessaSphereModels PlayersModel() const;

    SharedData& shared;
};

}  // namespace Vessa
