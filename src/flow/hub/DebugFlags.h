#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vessa {

/// The switches through which the debug menu bends the rules of the game. They start at these values on every
/// launch; nothing but the debug menu writes them.
struct DebugFlags {
    /// The home screen shows the practice button.
    static inline bool showPractice = false;
    /// Autoplay: no interface, no home screen, no reward screens, no lives lost.
    static inline bool multipass = false;
    /// The next debug menu to start quits the game.
    static inline bool quitOnReload = false;
    /// This installation used the debug menu: finished levels are no longer reported to the leaderboard.
    static inline bool isCheater = false;
    /// The checkpoint buttons have moved the ball since they were set up for the level played.
    static inline bool checkpointsMovedBall = false;
};

/// The switches of the debug menu's worlds panel.
struct DebugWorldsFlags {
    /// The worlds of portal runs in this order, over and over, in place of the world progression.
    static inline std::optional<std::vector<std::string>> portalRunOrder;
    static inline bool portalRunFixedSeed = false;
};

}  // namespace Vessa
