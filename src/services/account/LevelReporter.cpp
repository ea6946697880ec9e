/*
 * Guards and sends level reports, keeping what was seen and sent in UserPrefs. Submit drops a
 * level, holds it while a report is under way, or hands it to Send; the outcome passes through
 * Succeed or Fail to Finish, which frees the reporter and submits what was held. The jump flag is
 * read on every Submit, and nothing here clears it.
 */
#include "services/account/LevelReporter.h"

#include "engine/core/DateTime.h"
#include "foundation/storage/UserPrefs.h"
#include "services/ServiceSettings.h"
#include "services/account/GamesService.h"

namespace Vessa {
namespace {

constexpr std::string_view prefLastLevel = "platformAuth.lastLevel2.";
constexpr std::string_view prefLastSeen = "platformAuth.lastSeenLevel";
constexpr std::string_view prefJumpFlagged = "platformAuth.levelJumpFlagged";

}  // namespace

bool LevelReporter::JumpFlagged() {
    return UserPrefs::GetInt(prefJumpFlagged, 0) == 1;
}

void LevelReporter::SeedGuard(int completedLevel) {
    if (UserPrefs::GetInt(prefLastSeen, 0) == 0) UserPrefs::SetInt(prefLastSeen, completedLevel);
}

void LevelReporter::Observe(int level) {
    const int lastSeen = UserPrefs::GetInt(prefLastSeen, 0);
    // With 10 last seen, 15 passes and 16 sets the flag. With no level seen yet, or once flagged,
    // any level is just stored.
    if (lastSeen < 1 || level - lastSeen <= maxLevelJump || JumpFlagged())
        return UserPrefs::SetInt(prefLastSeen, level);
    UserPrefs::SetInt(prefJumpFlagged, 1);
    Engine::Log::Warning("[PlatformAccount] level jump {} -> {}, leaderboard reporting off", lastSeen, level);
}

int LevelReporter::LastReportedLevel() const {
    return lastLevelKey.empty() ? 0 : UserPrefs::GetInt(lastLevelKey, 0);
}

void LevelReporter::Submit(int level, bool force) {
    if (level < 1 || JumpFlagged()) {
        if (force) lastSubmitResult = level < 1 ? "no completed level yet" : "jump flag set, not sent";
    } else if (reportBusy) {
        pendingLevel = std::max(pendingLevel, level);
    } else {
        // Send marks the reporter busy before it calls the service, so a throw must go through
        // Fail, or each later level would only be held.
        try {
            Send(level, force);
        } catch (const std::exception& failure) {
            Fail(failure.what());
        }
    }
}

void LevelReporter::FollowPlayer() {
    try {
        FindLastLevelKey();
    } catch (const std::exception& failure) {
        lastError = failure.what();
    }
}

void LevelReporter::FindLastLevelKey() {
    lastLevelKey = std::string(prefLastLevel) + games.GetUserId();
}

void LevelReporter::Send(int level, bool force) {
    FindLastLevelKey();
    if (!force && LastReportedLevel() >= level) return;
    reportBusy = true;
    games.ReportScore(level, ServiceSettings::Get().leaderboardID,
                      {*this, [this, level](bool sent) { sent ? Succeed(level) : Fail("ReportScore false"); }});
}

void LevelReporter::Succeed(int level) {
    UserPrefs::SetInt(lastLevelKey, level);
    UserPrefs::Save();
    Finish("ok");
}

void LevelReporter::Fail(const std::string& reason) {
    lastError = reason;
    Finish("failed: " + reason);
}

void LevelReporter::Finish(std::string result) {
    const Engine::DateTime::Calendar now = Engine::Clock::Now().ToCalendar();
    lastSubmitResult = std::move(result);
    lastSubmitTime = fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
    reportBusy = false;
    // Must follow the clearing of reportBusy, or the held level would be held again. With nothing
    // held this submits 0, which Submit drops, and so the chain ends.
    Submit(std::exchange(pendingLevel, 0), false);
}

}  // namespace Vessa
