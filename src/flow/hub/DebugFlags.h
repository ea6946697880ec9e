#pragma once

namespace Vessa {

/// The switches through which the debug menu bends the rules of the game. They start at these values on every
/// launch; nothing but the debug menu writes them.
struct DebugFlags {
    // TODO(feature): the debug menu that writes them, with its gesture and pages

    /// The home screen shows the practice button.
    static inline bool showPractice = false;
    /// Autoplay: no interface, no home screen, no reward screens, no lives lost.
    static inline bool multipass = false;
    /// The next debug menu to start quits the game.
    static inline bool quitOnReload = false;
    /// This installation used the debug menu: finished levels are no longer reported to the leaderboard.
    static inline bool isCheater = false;
};

}  // namespace Vessa
