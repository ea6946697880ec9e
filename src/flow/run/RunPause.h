#pragma once

namespace Vessa {

class StateGame;

/// The pause button and the pause screen of the campaign run: resume, music and sound. The campaign's pause screen
/// offers no way out of the level.
class RunPause {
public:
    explicit RunPause(StateGame& run) : run(run) {}

    void SetActive(bool active);
    void GameUI_OnPause();
    void ScreenPause_OnResume();
    void ScreenPause_OnMusic();
    void ScreenPause_OnSound();
    /// At once, as after a trip to the background.
    void ShowScreen(bool state);
    [[nodiscard]] bool IsScreenVisible() const;

private:
    void RefreshToggles();
    /// What flies over the interface, a reward to the HUD or the ball back to the road, would fly over the pause
    /// screen: it arrives at once, under it.
    void LandFlights();

    StateGame& run;
};

}  // namespace Vessa
