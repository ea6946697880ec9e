#pragma once

#include <string>

namespace Vessa {

class DebugControls;

/// The debug menu's tests: two switches of the next start-up (warming the sound clips and the shaders), the platform
/// account's state and its leaderboard reporting, and buttons that drive the account by hand.
class DebugTestsPanel {
public:
    explicit DebugTestsPanel(DebugControls& controls) : controls(controls) {}

    void Open();
    void Close();
    void Hide() { IsOpen = false; }
    void Draw();
    /// Rebuilt at most twice a second.
    [[nodiscard]] const std::string& LeaderboardDebugText();

    bool IsOpen = false;
    std::string testsStatus;

private:
    DebugControls& controls;
    std::string leaderboardText;
    float nextLeaderboardText = 0;
};

}  // namespace Vessa
