/*
 * Plays the world collection through its card packs: a pack is asked for, applied, and may then
 * unlock a world or bring a prize within reach. The fixture supplies the economy and the
 * collection, and the last test reloads them from altered saved data. Together the tests fix when
 * worlds unlock, when wildcards appear, where prizes come and how much of a damaged record
 * survives.
 */
#include "progress/EconomyFixture.h"

namespace {

using namespace Vessa;
using namespace Vessa::WorldsCollectionSettings;
using Engine::Json;
using testing::Contains;
using testing::ElementsAre;
using WorldsCollectionTest = EconomyFixture;

TEST_F(WorldsCollectionTest, ThePacksHoldExactlyTheCardsThatUnlockEachWorld) {
    EXPECT_TRUE(ValidatePacksVariantsContent());
    for (int opened = 1; opened <= GetPacksCount(); ++opened) {
        // No wildcard is asked for, so the fixed packs alone must unlock each world.
        // TryUnlockWorld gives a negative number when no world is ready, and it is tried once
        // after each pack so that opened is the exact pack that completed the set.
        worlds->ApplyCardPack(worlds->GetNextCardPack(false));
        if (const int world = worlds->TryUnlockWorld(); world >= 0) {
            EXPECT_EQ(opened, worldUnlockPacks[world]);
        }
    }
    EXPECT_EQ(worlds->GetUnlockedWorldsCount(), worldsCount);
    // With every world unlocked a wildcard would have nothing to stand for, so none comes even
    // when one is asked for.
    EXPECT_THAT(worlds->GetNextCardPack(true), testing::Not(Contains(wildcard)));
    worlds->SetCurrentWorld(8);
    EXPECT_EQ(worlds->GetCurrentWorldID(), "Western");
}

TEST_F(WorldsCollectionTest, TheSecondPacksWildcardGivesTheCardsOfOneLockedWorld) {
    worlds->AddUnopenedPack(true);
    EXPECT_TRUE(worlds->ApplyCardPack(worlds->GetNextCardPack(true)));
    EXPECT_THAT(worlds->GetNextCardPack(true), ElementsAre(1, 1, 2, wildcard));
    EXPECT_FALSE(worlds->ApplyCardPack(worlds->GetNextCardPack(true)));
    EXPECT_EQ(worlds->ApplyOfferCards(3), 2);
    EXPECT_EQ(worlds->ApplyOfferCards(1), 0);

    worlds->ApplyCardPack(worlds->GetNextCardPack(true));
    EXPECT_EQ(worlds->TryUnlockWorld(), 1);
    EXPECT_FALSE(worlds->IsFTUE());
    // Three packs are applied by now. The next still has one wildcard and the one after it has
    // none, though both are asked for with true: the argument permits a wildcard but does not
    // promise it.
    EXPECT_THAT(worlds->GetNextCardPack(true), Contains(wildcard).Times(1));
    worlds->ApplyCardPack(worlds->GetNextCardPack(true));
    EXPECT_THAT(worlds->GetNextCardPack(true), Contains(wildcard).Times(0));
}

TEST_F(WorldsCollectionTest, MilestonesComeAtTheirCardTotals) {
    std::vector<std::pair<int, PrizeType>> claims;
    while (claims.size() < 4) {
        // Four cards at a time move the total in steps of four, so a claim is noted at the first
        // multiple of four that reaches its milestone. Claiming at once matters, as an unclaimed
        // prize would be counted again in the next round.
        worlds->ApplyCardPack({0, 0, 0, 0});
        if (!worlds->HasUnclaimedPrizes()) continue;
        claims.emplace_back(worlds->GetUserTotalCards(), worlds->GetNextUnclaimedType());
        worlds->ClaimPrize();
    }
    using enum PrizeType;
    EXPECT_THAT(claims, ElementsAre(std::pair{16, Sphere}, std::pair{28, Coins}, std::pair{40, Tickets},
                                    std::pair{48, Sphere}));
    EXPECT_FLOAT_EQ(GetPrizeProgress01(26, -1), 11.0f / 30.0f);
    EXPECT_EQ(GetPrizeProgress01(45, 1), -1.0f);

    worlds->Debug_FinishWorldsCollection(economy);
    EXPECT_FALSE(worlds->IsPrizeAvailable());
    EXPECT_TRUE(economy.HasSphere(VessaSphereModels::W_Sphere_Western));
}

TEST_F(WorldsCollectionTest, ARecordOfAnotherSeasonStartsAnewAndAFieldOutOfRangeFallsBackAlone) {
    // These two calls make the record differ from a fresh one, with a pack waiting and the FTUE
    // over, so that the checks below can tell a kept collection from one started anew.
    worlds->AddUnopenedPack(false);
    worlds->OnFTUEComplete();
    const Json sound = Json::Parse(UserPrefs::GetString("WDSCOLL_DATA"));
    // Another season's collection, or one of other than nine worlds, is not this one.
    for (const auto& [key, value] :
         {std::pair<std::string, Json>{"season", 1}, {"worlds", Json::Array({sound["worlds"].At(0)})}}) {
        UserPrefs::SetString("WDSCOLL_DATA", Json(sound).Set(key, value).Dump());
        Load();
        EXPECT_EQ(worlds->GetUnopenedPacksCount(), 0) << key;
        // Only another season has to be presented again; a wrong number of worlds restarts the
        // collection within the same season. In both cases the FTUE stays finished.
        EXPECT_EQ(worlds->IsSeasonPresented(), key != "season");
        EXPECT_FALSE(worlds->IsFTUE());
    }
    // A field that can't be used falls back alone, even one whose new value would start the collection anew.
    for (const auto& [key, value] : {std::pair<std::string, Json>{"currentWorld", 9},
                                     {"season", Json()},
                                     {"initialized", "yes"},
                                     {"worlds", Json()},
                                     {"packsVariant", 1},
                                     {"lastMilestoneIndexClaimed", 24},
                                     {"openedPacksCount", -1},
                                     {"lastCardsPackClaimTime", -7},
                                     {"freeUnopenedPacksCount", 3'000'000'000LL}}) {
        UserPrefs::SetString("WDSCOLL_DATA", Json(sound).Set(key, value).Dump());
        Load();
        EXPECT_TRUE(TookWarning(fmt::format(R"("WDSCOLL_DATA" has a field that can't be used, {}:)", key)));
        // The one waiting pack shows that the rest of the record was kept, since a collection
        // started anew would have none. Among the cases, 9 is one past the last world index, and
        // three thousand million does not fit a 32-bit count.
        EXPECT_EQ(worlds->GetUnopenedPacksCount(), 1) << key;
        EXPECT_TRUE(worlds->IsFTUE() == false && worlds->IsSeasonPresented()) << key;
    }
}

}  // namespace
