#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"

namespace Engine {

struct RuntimeOptions {
    std::string name;
    std::string version;
    /// Empty for the user's own folder.
    std::string dataPath;
    /// Running in the editor: development tools show what a player never sees.
    bool isEditor = false;
    /// Without a data path: keeps the data in this folder below the user's own, apart from the player's.
    std::string scratchFolder;
    /// The data path is a folder made for this run alone.
    bool dataIsScratch = false;
    std::string launchLink;
    Vector2Int screenSize = Screen::defaultSize;
    /// A real window, a sound device and the desktop's input. Without it the game draws offscreen, and only when asked.
    bool hasDesktop = false;
    /// Without a seed or a date, the run is different each time and follows the system's clock.
    std::optional<std::int64_t> seed;
    std::optional<DateTime> now;
};

/// What the last frame cost, in seconds: everything but the drawing, and the drawing, on the clock of the wall; and
/// the same in processor time of all threads, which a busy machine leaves nearly as it is.
struct FrameCost {
    double update = 0.0;
    double draw = 0.0;
    double updateProcessor = 0.0;
    double drawProcessor = 0.0;
};

/// The engine, from start-up to shutdown, and the order of a frame. There is one at a time.
class Runtime {
public:
    static constexpr double frameSeconds = 1.0 / Time::stepsPerSecond;

    /// Throws when the data folder or the display can't be had.
    explicit Runtime(const RuntimeOptions& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Quits as a player would: the listeners run, the store is written, the scene is destroyed.
    ~Runtime();

    /// One frame. In the background only the clocks move.
    void Step(double seconds = frameSeconds, bool draw = false);

    [[nodiscard]] static FrameCost LastFrameCost();

    /// At the end of this frame, once what it destroys is gone, hands all the heap's freed pages back to the system:
    /// for where the game has let go of much at once, as when it leaves one state for another. About a millisecond.
    static void GiveBackFreedPagesAfterFrame();

    /// Runs and draws frames in real time until the application quits, and gives its exit code.
    int Run();
};

}  // namespace Engine
