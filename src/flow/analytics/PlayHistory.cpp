/*
 * Keeps the install date and the count of distinct UTC days played in the user preferences. Both
 * start only for players up to level 3, since for others the true start is unknown. Stored values
 * that can't be right are deleted and reported as -1.
 */
#include "flow/analytics/PlayHistory.h"

#include "foundation/storage/UserPrefs.h"

namespace Vessa {
namespace {

using Engine::DateTime;
using Engine::Clock::UtcNow;

constexpr std::string_view ppKeyHavePlayedDays = "tvhvplddys";
constexpr std::string_view ppKeyLastPlayedDay = "tvlsstdt";
constexpr std::string_view ppKeyPlayedDays = "tvplddys";
constexpr int lastLevelOfNewPlayer = 3;

bool IsPast(DateTime time) {
    return time != DateTime{} && time <= UtcNow();
}

void StorePlayedDays(int days) {
    UserPrefs::SetBool(ppKeyHavePlayedDays, true);
    UserPrefs::SetDate(ppKeyLastPlayedDay, UtcNow());
    UserPrefs::SetInt(ppKeyPlayedDays, days);
}

}  // namespace

void PlayHistory::SettleInstallDate(int lastUnlockedLevel) {
    // A player past level 3 without a stored date gets none, rather than a false install date of
    // today.
    if (!UserPrefs::HasKey(ppKeyInstallDate) && lastUnlockedLevel <= lastLevelOfNewPlayer)
        UserPrefs::SetDate(ppKeyInstallDate, UtcNow());
    installDate = UserPrefs::GetDate(ppKeyInstallDate);
    if (!IsPast(*installDate)) {
        installDate.reset();
        UserPrefs::DeleteKey(ppKeyInstallDate);
    }
}

void PlayHistory::RefreshPlayedDays(int lastUnlockedLevel) {
    playedDays.reset();
    if (!UserPrefs::GetBool(ppKeyHavePlayedDays)) {
        if (lastUnlockedLevel > lastLevelOfNewPlayer) return;
        StorePlayedDays(1);
    }
    int days = UserPrefs::GetInt(ppKeyPlayedDays);
    const DateTime lastDay = UserPrefs::GetDate(ppKeyLastPlayedDay);
    if (!IsPlausible(days, lastDay)) {
        for (const std::string_view key : {ppKeyHavePlayedDays, ppKeyLastPlayedDay, ppKeyPlayedDays})
            UserPrefs::DeleteKey(key);
        return;
    }
    // Compares calendar dates, so 23:59 and 00:01 count as two days, while a second session on one
    // date adds nothing.
    if (UtcNow().Date() > lastDay.Date()) StorePlayedDays(++days);
    playedDays = days;
}

bool PlayHistory::IsPlausible(int days, DateTime lastDay) const {
    if (days < 1 || !IsPast(lastDay)) return false;
    // Both end days count: installed on the 1st and last played on the 3rd allows at most 3 days.
    // Without an install date this limit is skipped.
    return !installDate || (lastDay >= *installDate && days <= (lastDay.Date() - installDate->Date()).Days() + 1);
}

int PlayHistory::GetDaysSinceInstall() const {
    return installDate ? (UtcNow() - *installDate).Days() : -1;
}

}  // namespace Vessa
