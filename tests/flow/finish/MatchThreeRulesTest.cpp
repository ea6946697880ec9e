#include "flow/finish/MediatorMatchThree.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

TEST(MatchThreeRulesTest, RowZeroIsTheFirstGameOnlyAndTheOtherTenComeRound) {
    const std::pair<int, int> rows[] = {{0, 0}, {1, 1}, {10, 10}, {11, 1}, {20, 10}, {21, 1}};
    for (const auto& [games, row] : rows) EXPECT_EQ(MediatorMatchThree::RowIndex(games), row) << games;
}

TEST(MatchThreeRulesTest, EveryRowCompletesAKindByItsSeventhPick) {
    // The pick that first completes three of a kind, by row.
    const int firstMatch[] = {3, 6, 6, 5, 6, 5, 7, 6, 7, 5, 3};
    const auto& rows = MediatorMatchThree::Progressions();
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int picks = 0;
        while (MediatorMatchThree::MatchedThreeCount(rows[r], picks) == 0) ++picks;
        EXPECT_EQ(picks, firstMatch[r]) << "row " << r;
    }
    // A fourth of a kind completes nothing more.
    EXPECT_EQ(MediatorMatchThree::MatchesFoundForItem(rows[10], 4, 1), 4);
    EXPECT_EQ(MediatorMatchThree::MatchedThreeCount(rows[10], 4), 1);
    EXPECT_EQ(MediatorMatchThree::MatchedThreeCount(rows[10], 12), 3);
}

}  // namespace
}  // namespace Vessa
