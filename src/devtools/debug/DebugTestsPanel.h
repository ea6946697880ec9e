#pragma once

#include <string>

namespace Vessa {

class DebugControls;

/// The debug menu's tests: two switches of the next start-up (warming the sound clips and the shaders), the platform
/// account's state and its leaderboard reporting, buttons that drive the account by hand, and the race record of the
/// current run.
class DebugTestsPanel {
public:
    explicit DebugTestsPanel(DebugControls& controls) : controls(controls) {}

    void Open();
    void Close();
    void Hide() { IsOpen = false; }
    void Draw();
    /// Rebuilt at most twice a second.
    [[nodiscard]] const std::string& LeaderboardDebugText();
    /// Hands the current run's recording to the race record's upload, which says whether it would go. Nothing in the
    /// game makes that upload, so this button is the one way to see it refuse a run that the checkpoints moved.
    void PrepareRaceRecord();

    bool IsOpen = false;
    std::string testsStatus;

private:
    DebugControls& controls;
    std::string leaderboardText;
    float nextLeaderboardText = 0;
};

}  // namespace Vessa
