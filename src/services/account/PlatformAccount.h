#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "services/account/AccountHolder.h"

namespace Vessa {
class LevelReporter;
}

/// The player's connection to the platform's games service. It lends its display name to a player who has none, and
/// reports the highest completed level to one leaderboard. Failures are kept as texts, never thrown.
namespace Vessa::PlatformAccount {

enum class ConnectionState { NotAvailable, NotConnected, Connecting, Connected };

/// What the settings panel and the debug menu show.
struct Status {
    ConnectionState state = ConnectionState::NotAvailable;
    std::string playerName;
    std::string lastError;
    bool hasLinkConflict = false;
    std::string switchResult = "-";
    bool needsSystemSignIn = false;  // for platforms that sign in through their own settings
    std::int64_t storedScore = -1;   // as last read back
    std::string storedScoreInfo = "-";
};

/// After every setting of the state, also to the same one.
inline Engine::Event<> Changed;
inline Engine::Event<const std::string&> PlayerNameAutoSet;
/// Once, half a minute after the publisher is ready: whether the player is connected by then.
inline Engine::Event<bool> SignInReported;

const Status& GetStatus();
const LevelReporter& Reporter();
std::string ProviderName();

/// Called before the publisher starts, so that no outcome of its own sign-in is missed.
void Register();
void Bind(AccountHolder& economy);
void NotifyConsentFinished();
void Connect();
/// With the id of a level that was just finished.
void ReportLevel(int level);
void ShowLeaderboard();
int CompletedLevelNumber();

/// Whether it is empty or a name that the game made up.
bool IsDefaultPlayerName(std::string_view name);
bool CanUseName();
/// Gives the name when it was adopted.
std::optional<std::string> UseNameAsPlayerName();

void DebugSubmitNow();
void DebugReadMyScore();
std::string DebugLine();

}  // namespace Vessa::PlatformAccount
