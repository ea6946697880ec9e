/*
 * Pins the two season rules that depend on exact limits: the moment a season opens and ends, and
 * the coins paid for an unfinished one.
 */
#include <gtest/gtest.h>

#include "progress/seasons/SeasonDetails.h"
#include "progress/seasons/SeasonPayout.h"

namespace {

using namespace Vessa;
using Engine::DateTime;

TEST(SeasonDetailsTest, ASeasonRunsFromMidnightToMidnight) {
    SeasonDetails details;
    details.dateStart = {2027, 3, 1};
    details.dateEnd = {2027, 3, 31};
    // The smallest step of time, used to stand just beside a limit. The end is midnight at the
    // start of the 31st and still belongs to the season; one tick later it is over.
    const Engine::TimeSpan tick{1};
    EXPECT_EQ(details.StatusAt(DateTime::From({2027, 3, 1}) - tick), SeasonStatus::NotStarted);
    EXPECT_EQ(details.StatusAt(DateTime::From({2027, 3, 31})), SeasonStatus::Open);
    EXPECT_EQ(details.StatusAt(DateTime::From({2027, 3, 31}) + tick), SeasonStatus::Ended);

    // 30 February does not exist. Such a start sets no lower limit, so even 2020 is open, whereas
    // an impossible end leaves the season without a status.
    details.dateStart = {2027, 2, 30};
    EXPECT_EQ(details.StatusAt(DateTime::From({2020, 1, 1})), SeasonStatus::Open);
    details.dateEnd = {2027, 4, 31};
    EXPECT_EQ(details.StatusAt(DateTime::From({2027, 3, 15})), SeasonStatus::None);
}

// The table fits 1000 coins plus 80 an item, cut down to a multiple of 50: 37 items make 3960,
// paid as 3950. Counts below 0 or above 100 pay as 0 or 100.
TEST(SeasonDetailsTest, AnUnfinishedSeasonPaysItsShareInStepsOfFifty) {
    for (const auto& [items, coins] : {std::pair{0, 1000},
                                       {1, 1050},
                                       {37, 3950},
                                       {45, 4600},
                                       {50, 5000},
                                       {99, 8900},
                                       {100, 9000},
                                       {130, 9000},
                                       {-5, 1000}}) {
        EXPECT_EQ(SeasonEndCoins(items), coins) << items << " items";
    }
}

}  // namespace
