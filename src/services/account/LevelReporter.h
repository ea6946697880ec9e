#pragma once

#include <string>

#include "engine/core/Lifetime.h"

namespace Vessa {

class GamesService;

/// Sends the highest completed level to the leaderboard, one report at a time. A save that jumps by several levels
/// at once is taken for tampered with, and is never reported again.
class LevelReporter final : public Engine::Owner {
public:
    static constexpr int maxLevelJump = 5;

    /// A failure's text is left in `errorText`.
    LevelReporter(GamesService& service, std::string& errorText) : games(service), lastError(errorText) {}

    static bool JumpFlagged();
    /// Gives the guard against jumps its first level, when it has none.
    static void SeedGuard(int completedLevel);
    /// Shows a finished level to the guard.
    static void Observe(int level);

    /// Looks up who is signed in, for `LastReportedLevel`. A failure's text is left in `errorText`.
    void FollowPlayer();
    /// Unless forced, a level no higher than the last one sent is skipped.
    void Submit(int level, bool force);
    /// The highest level that was sent for the signed-in player.
    int LastReportedLevel() const;
    /// The highest level that came while a report was under way.
    int PendingLevel() const { return pendingLevel; }

    std::string lastSubmitResult = "-";
    std::string lastSubmitTime = "-";

private:
    void FindLastLevelKey();
    void Send(int level, bool force);
    void Succeed(int level);
    void Fail(const std::string& reason);
    void Finish(std::string result);

    GamesService& games;
    std::string& lastError;
    std::string lastLevelKey;
    int pendingLevel = 0;
    bool reportBusy = false;
};

}  // namespace Vessa
