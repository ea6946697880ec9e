/*
 * Tests the step from one ball to its neighbour as a table of cases, each a call to Walk with a
 * starting ball, a direction, the owned balls and an optional prize ball. Walk returns the ball to
 * show and the one to veil, or none, and keeps no state that the cases set up.
 */
#include <gtest/gtest.h>

#include <set>

#include "flow/garage/SphereBrowsing.h"

namespace Vessa {
namespace {

using enum VessaSphereModels;

// The prize ball is not part of this list; Walk is given it separately and places it between Boss
// and Tarvik.
const std::vector<VessaSphereModels> progression{Tarvik, Ball8, Bling, Million2, Million5, Million10, Boss};

struct Case {
    const char* what;
    VessaSphereModels from;
    int direction;
    std::set<VessaSphereModels> owned;
    VessaSphereModels special;
    VessaSphereModels shown;
    VessaSphereModels veiled;
};

class SphereBrowsingTest : public testing::TestWithParam<Case> {};

TEST_P(SphereBrowsingTest, LandsOnTheRightBallWithTheRightVeil) {
    const Case& c = GetParam();
    const auto step = SphereBrowsing::Walk(
        progression, c.from, c.special, [&](VessaSphereModels model) { return c.owned.contains(model); }, c.direction);
    EXPECT_EQ(step.sphere, c.shown) << c.what;
    EXPECT_EQ(step.veiled, c.veiled) << c.what;
}

// The million balls form a chain after Bling. One whose predecessor is not owned is veiled, and
// those beyond the first veiled one are skipped. With only Bling owned, Million2 is plain,
// Million5 is veiled and Million10 is passed over.
INSTANTIATE_TEST_SUITE_P(
    Walks, SphereBrowsingTest,
    testing::Values(
        Case{"a ball outside the progression goes on to the first", Cookie, 1, {}, none, Tarvik, none},
        Case{"and back to the last", Cookie, -1, {}, none, Boss, none},
        Case{"the last wraps to the first without a prize ball", Boss, 1, {}, none, Tarvik, none},
        Case{"the prize ball stands between last and first", Boss, 1, {}, Earth, Earth, none},
        Case{"from the prize ball on to the first", Earth, 1, {}, Earth, Tarvik, none},
        Case{"from the prize ball back to the last", Earth, -1, {}, Earth, Boss, none},
        Case{"without bling the first million ball is veiled", Bling, 1, {}, none, Million2, Million2},
        Case{"without bling the others are skipped", Million2, 1, {}, none, Boss, none},
        Case{"with bling the next million ball beyond is veiled", Million2, 1, {Bling}, none, Million5, Million5},
        Case{"with the first two the third is veiled", Million5, 1, {Bling, Million2}, none, Million10, Million10},
        Case{"backward without bling the chain is skipped to the first", Boss, -1, {}, none, Million2, Million2},
        Case{"backward with bling alone, the second is veiled", Million10, -1, {Bling}, none, Million5, Million5},
        Case{"all owned, nothing is veiled", Million5, 1, {Bling, Million2, Million5}, none, Million10, none}));

}  // namespace
}  // namespace Vessa
