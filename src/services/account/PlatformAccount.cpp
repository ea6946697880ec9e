/*
 * Ties the connection, the level reporter and the economy together behind free functions that
 * share one Account. Register hooks up the handlers and Bind adds the economy; if the connection
 * was made before that, Bind submits the level itself. Levels flow from ReportLevel or Backfill
 * through the reporter to the leaderboard, while the service's display name is cleaned and offered
 * to the player.
 */
#include "services/account/PlatformAccount.h"

#include <algorithm>
#include <bit>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/runtime/PerRun.h"
#include "foundation/game/GameCommon.h"
#include "services/OutsideServices.h"
#include "services/ServiceSettings.h"
#include "services/account/AccountConnection.h"
#include "services/account/LevelReporter.h"
#include "services/publisher/PublisherSdk.h"

namespace Vessa::PlatformAccount {
namespace {

struct Account {
    // The order of these members matters: the connection takes games, and the reporter writes its
    // errors into the connection's status, so each must exist before the next.
    GamesService& games = *OutsideServices::Get().games;
    AccountConnection connection{*OutsideServices::Get().account, games};
    LevelReporter reporter{games, connection.status.lastError};
    Engine::Ref<AccountHolder> economy;
    bool autoNameChecked = false;
    // Kept, because cleaning may make up a name.
    std::string cleanedFrom;
    std::string cleanedName;
};

Account& TheAccount() {
    return Engine::PerRun<Account>();
}

bool IsConnected() {
    return TheAccount().connection.IsConnected();
}

/// Drops control characters, and those that take four bytes, such as emoji.
std::string KeepPlainCharacters(std::string_view text) {
    std::string kept;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The leading one bits of a UTF-8 lead byte give the character's length: 0x41 has none and
        // counts as 1, 0xC3 gives 2, 0xF0 gives 4. The minimum of 1 also keeps the loop moving.
        const std::string_view character = text.substr(at, std::max(std::countl_one(lead), 1));
        const bool isControl = lead < ' ' || lead == 0x7F || (character >= "\u0080" && character <= "\u009F");
        if (!isControl && character.size() < 4) kept += character;
        at += character.size();
    }
    return kept;
}

const std::string& CleanedName() {
    Account& account = TheAccount();
    const std::string& name = GetStatus().playerName;
    if (std::exchange(account.cleanedFrom, name) != name) {
        account.cleanedName = name.empty() ? "" : GameCommon::CheckPlayerName(KeepPlainCharacters(name));
    }
    return account.cleanedName;
}

void Backfill() {
    TheAccount().reporter.Submit(CompletedLevelNumber(), false);
}

void TryAutoSetName() {
    Account& account = TheAccount();
    // Without an economy the check isn't used up, so a later look that finds the player connected
    // can still make it.
    if (!account.economy || std::exchange(account.autoNameChecked, true)) return;
    if (!IsDefaultPlayerName(account.economy->GetPlayerName())) return;
    if (const std::optional<std::string> name = UseNameAsPlayerName()) PlayerNameAutoSet(*name);
}

void ShowStoredScore(const GamesService::OwnScore& read) {
    Status& status = TheAccount().connection.status;
    status.storedScore = read.score.value_or(-1);
    if (!read.error.empty()) {
        status.storedScoreInfo = "error: " + read.error;
    } else {
        status.storedScoreInfo = read.score ? std::to_string(*read.score) : "none (no score yet)";
    }
}

}  // namespace

const Status& GetStatus() {
    return TheAccount().connection.status;
}

const LevelReporter& Reporter() {
    return TheAccount().reporter;
}

std::string ProviderName() {
    return TheAccount().games.ProviderName();
}

void Register() {
    // Registering moves the state on from NotAvailable, so a second call adds no handler twice.
    if (GetStatus().state != ConnectionState::NotAvailable) return;
    AccountConnection& connection = TheAccount().connection;
    connection.Register();
    connection.OnConnected.Add(connection, [] { TheAccount().reporter.FollowPlayer(); });
    connection.OnConnected.Add(connection, TryAutoSetName);
    // Catches up on levels finished while not connected; the reporter skips what it has sent
    // already.
    connection.OnConnected.Add(connection, Backfill);
    OutsideServices::Get().publisher->OnReady.Add(connection, &AccountConnection::OnPublisherReady);
}

void Bind(AccountHolder& economy) {
    TheAccount().economy = economy;
    // Needs the economy set above, without which the completed level would read as 0.
    LevelReporter::SeedGuard(CompletedLevelNumber());
    if (IsConnected()) Backfill();
}

void NotifyConsentFinished() {
    TheAccount().connection.OnConsentFinished();
}

void Connect() {
    TheAccount().connection.Connect();
}

void ReportLevel(int level) {
    if (level < 1) return;
    // Comes before Submit, which refuses once the jump flag is set. It also runs while not
    // connected, so the guard sees levels finished then too.
    LevelReporter::Observe(level);
    if (IsConnected()) TheAccount().reporter.Submit(level, false);
}

void ShowLeaderboard() {
    Account& account = TheAccount();
    if (IsConnected() &&
        !account.connection.Try([&] { account.games.ShowLeaderboard(ServiceSettings::Get().leaderboardID); })) {
        Engine::Log::Warning("[PlatformAccount] leaderboard: {}", GetStatus().lastError);
    }
}

int CompletedLevelNumber() {
    const Engine::Ref<AccountHolder> economy = TheAccount().economy;
    // The last unlocked level isn't completed yet: 8 unlocked gives 7, and 0 or 1 gives 0.
    return economy ? std::max(economy->GetLastUnlockedLevel(), 1) - 1 : 0;
}

bool IsDefaultPlayerName(std::string_view name) {
    constexpr size_t madeUpDigits = 5;
    name = Engine::Trim(name);
    if (name.empty() || name == GameCommon::placeholderUserName) return true;
    if (!name.starts_with(GameCommon::playerNameDefault)) return false;
    name.remove_prefix(GameCommon::playerNameDefault.size());
    // The default name alone, or with exactly five digits after it, is made up; with four digits
    // it counts as the player's own.
    return name.empty() ||
           (name.size() == madeUpDigits && name.find_first_not_of("0123456789") == std::string_view::npos);
}

bool CanUseName() {
    const Engine::Ref<AccountHolder> economy = TheAccount().economy;
    return IsConnected() && economy && !CleanedName().empty() && CleanedName() != economy->GetPlayerName();
}

std::optional<std::string> UseNameAsPlayerName() {
    if (!CanUseName()) return std::nullopt;
    TheAccount().economy->SetPlayerName(CleanedName());
    return CleanedName();
}

void DebugSubmitNow() {
    if (IsConnected()) {
        TheAccount().reporter.Submit(CompletedLevelNumber(), true);
    } else {
        TheAccount().reporter.lastSubmitResult = "not connected";
    }
}

void DebugReadMyScore() {
    Account& account = TheAccount();
    // Set before the read, as the result may arrive within the call and would otherwise be
    // overwritten by "reading...".
    account.connection.status.storedScoreInfo = IsConnected() ? "reading..." : "not connected";
    const auto read = [&] {
        account.games.LoadOwnScore(ServiceSettings::Get().leaderboardID, {account.connection, ShowStoredScore});
    };
    if (IsConnected() && !account.connection.Try(read)) ShowStoredScore({.error = GetStatus().lastError});
}

std::string DebugLine() {
    const Status& status = GetStatus();
    return fmt::format("Platform account: {} name={} conflict={} switch={}{}{}", Engine::EnumName(status.state),
                       status.playerName, status.hasLinkConflict ? "True" : "False", status.switchResult,
                       status.lastError.empty() ? "" : " err=", status.lastError);
}

}  // namespace Vessa::PlatformAccount
