#pragma once

#include <optional>

#include "engine/core/DateTime.h"

namespace Vessa {

/// When the game was installed and on how many days it was played. Both are known only for a player who was new when
/// the counting began, and are given up when the stored values and the clock disagree.
class PlayHistory {
public:
    static constexpr std::string_view ppKeyInstallDate = "tvinstdt";

    void SettleInstallDate(int lastUnlockedLevel);
    /// Counts today, unless it was counted.
    void RefreshPlayedDays(int lastUnlockedLevel);

    // -1 when unknown.
    int GetDaysSinceInstall() const;
    int GetPlayedDays() const { return playedDays.value_or(-1); }

private:
    bool IsPlausible(int days, Engine::DateTime lastDay) const;

    std::optional<Engine::DateTime> installDate;
    std::optional<int> playedDays;
};

}  // namespace Vessa
