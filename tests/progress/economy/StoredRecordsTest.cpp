#include "engine/core/Record.h"
#include "engine/runtime/PerRun.h"
#include "foundation/storage/Crypto.h"
#include "progress/EconomyFixture.h"
#include "progress/economy/LeaderboardData.h"
#include "progress/economy/MatchThreeUserData.h"
#include "progress/economy/PachinkoUserData.h"
#include "progress/economy/legacy/UserDataHandler.h"
#include "progress/economy/legacy/v4_UserInventory.h"
#include "progress/economy/legacy/v5_UserInventory.h"

namespace {

using namespace Vessa;
using Engine::Json;
using TelvaneX::Crypto::ConvertToSecuredText;
using testing::ElementsAre;
using StoredRecordsTest = EconomyFixture;

std::string KeysOf(std::string_view json) {
    std::string keys;
    for (const auto& [key, value] : Json::Parse(json).Members()) keys += key + ' ';
    return keys;
}

std::string StoredInventory() {
    return TelvaneX::Crypto::ConvertFromSecuredText(UserPrefs::GetString("UserInventory")).value();
}

TEST_F(StoredRecordsTest, TheKeysAndTheirOrderAreTheSaveFormat) {
    economy.Save(false);
    EXPECT_EQ(
        KeysOf(StoredInventory()),
        "version appVersion modified playerName visitedTiktok visitedInstagram visitedDiscord coins keys tickets "
        "rvTickets freeSkips lives livesCapacity livesOnLevelFinish extraSections cloverLeaves gmTokens "
        "gmTokensMilestone gmPaidPlays gmTokensLastReset gmTokensMilestonesTotal gmDailyTrialsTotal "
        "afterFinishMiniGamesPlayed keysMiniGamesPlayed lastXmassYear pvpPlayCount pvpDifficulty wofSpins "
        "wofSpinsCompleted wofPlayLevelID slotsSpins spheres selectedSphere justUnlockedSphere ringsMasterRings "
        "lastLevelsFalls lastUnlockedLevel_Attempts lastUnlockedLevel_Falls lastUnlockedLevel lastSuperBonusLevel "
        "lastChallegeLevel lastRaceLevel lastPortalRunLevel lastBananaLevel lastBonusPortalLevel "
        "lastBonusPortalLevelSource lastAirtimeLevel lastPracticeLevel tournamentPosition tournamentStars "
        "tournamentPositionTime tournamentEndTime tournamentNumber lastRacesResults totalRacesPlayed "
        "roadTripsCompleted roadTrip roadTripItemsCount roadTripCompletedMilestones roadTripDoublerEndTime "
        "roadTripJoinTime lastCollectedCointPotTime lastCollectedSeasonPackTime lastCollectedRoadTripPackTime "
        "lastCollectedSlotMachineTime lastCollectedPickGameTime lastFinishedSuperBonusTime lastWorldsWildcardUsedTime "
        "season seasonCollectItemsCount seasonCompletedMilestones seasonDoublerEndTime seasonSphere seasonEnvironment "
        "seasonJoinTime serializedLevelData ");
    MatchThreeUserData().Save();
    EXPECT_EQ(UserPrefs::GetString("M3Data"),
              R"({"gamesPlayed":0,"currentUnlockedItems":[],"amountCoins":0,"amountCoinsBig":0,)"
              R"("amountTickets":0,"amountRVTickets":0,"prizeSphere":0})");
    PachinkoUserData().Save();
    EXPECT_EQ(KeysOf(UserPrefs::GetString("PachinkoData")),
              "gamesPlayed allPrizesWonCount ballsDropped prizeSphere prizesHits prizesTypes prizesCollected "
              "targetsHits targetsCoins piggyCoins piggyPrizes ");
    LeaderboardData::Save();
    EXPECT_EQ(UserPrefs::GetString("LeaderData"),
              R"({"userPosition":1000,"userStars":0,"positions":[],"names":[],"spheres":[],"stars":[]})");
    EXPECT_EQ(KeysOf(UserPrefs::GetString("WDSCOLL_DATA")),
              "season seasonPresented ftuePresented initialized packsVariant lastWildcardPack openedPacksCount "
              "unopenedPacksCount freeUnopenedPacksCount lastMilestoneIndexClaimed lastCardsPackClaimTime currentWorld "
              "worlds ");
}

TEST_F(StoredRecordsTest, TheInventoryComesBackUnchangedAfterARestart) {
    economy.SetPlayerName("Zoë \"Z\"");
    economy.AddRacesScore(0.1f);
    economy.AddGMPaidPlay(GameMode::Football);
    economy.OnCollectedCoinPot();
    Inventory().serializedLevelData.emplace_back(3, 2);
    economy.Save(true);
    const std::string saved = StoredInventory();
    Restart();
    Load();
    EXPECT_EQ(Engine::WriteRecord(Inventory()), saved);
}

TEST_F(StoredRecordsTest, AnInventoryThatCannotBeUsedIsSetAsideAndTheDefaultsHold) {
    const std::string sound = ConvertToSecuredText(R"({"version":666,"coins":500})");
    std::string edited = sound;
    edited[edited.find("500")] = '9';
    for (const std::string& text :
         {edited, sound.substr(0, 31), ConvertToSecuredText(R"({"version":667,"coins":500})"),
          ConvertToSecuredText(R"({"version":665,"coins":500})"),
          ConvertToSecuredText(R"({"version":666,"coins":500,"lives":"x"})"), ConvertToSecuredText("[")}) {
        UserPrefs::SetString("UserInventory", text);
        Load();
        economy.Save(false);
        EXPECT_TRUE(TookWarning("UserInventory")) << text;
        EXPECT_EQ(economy.GetCoins(), 10) << text;
        EXPECT_EQ(UserPrefs::GetString("UserInventory.unread"), text);
    }
    UserPrefs::SetString("UserInventory", sound);
    Load();
    EXPECT_EQ(economy.GetCoins(), 500);
    EXPECT_EQ(economy.GetLives(), 5);
}

TEST_F(StoredRecordsTest, PachinkoListsOfTheWrongLengthAreRepaired) {
    UserPrefs::SetString("PachinkoData", R"({"prizesHits":[4],"prizesTypes":[],"targetsHits":[1,1,1,1,1,9]})");
    const auto data = PachinkoUserData::GetInstance();
    EXPECT_THAT(data.prizesHits, ElementsAre(4, 0));
    EXPECT_EQ(data.prizesTypes, std::vector(2, PachinkoUserData::PrizeType::Coins));
    EXPECT_EQ(data.GetTargetsHitsSum(), 5);
}

// Mostly a task for the sanitizers: each record is cut short, and each of its values replaced by wrong ones.
TEST_F(StoredRecordsTest, DamagedRecordsLoadAndCanBePlayedWith) {
    LeaderboardData::GetUserPosition(100, 300);
    LeaderboardData::Save();
    MatchThreeUserData().Save();
    PachinkoUserData().Save();
    economy.Save(false);
    const auto play = [&] {
        Load();
        economy.CheckCurrentSphere();
        economy.GetAllInventoryValue(false);
        economy.WOFGetCurrentOption();
        economy.GetSlotsPrize();
        economy.CanCompleteCurrentGMMilestone();
        economy.GetTimeSinceLastCollectedCoinPot();
        economy.GetSelectedWorld();
        worlds->ApplyCardPack(worlds->GetNextCardPack(true));
        worlds->HasUnclaimedPrizes();
        MatchThreeUserData::GetInstance();
        EXPECT_EQ(PachinkoUserData::GetInstance().targetsCoins.size(), 5U);
        Engine::RunValues::DropAll();
        LeaderboardData::GetPlayerNameForPosition(LeaderboardData::GetUserPosition(120, 0));
    };
    for (const std::string key : {"UserInventory", "LeaderData", "M3Data", "PachinkoData", "WDSCOLL_DATA"}) {
        const bool secured = key == "UserInventory";
        const std::string sound = secured ? StoredInventory() : UserPrefs::GetString(key);
        std::vector<std::string> forms{"", "7", sound.substr(0, sound.size() / 2), sound};
        for (const auto& [name, value] : Json::Parse(sound).Members()) {
            for (const Json& wrong : {Json("x"), Json(INT_MIN), Json(INT_MAX), Json::Array({-1}), Json()}) {
                forms.insert(forms.begin(), Json::Parse(sound).Set(name, wrong).Dump());
            }
        }
        for (const std::string& form : forms) {
            UserPrefs::SetString(key, secured ? ConvertToSecuredText(form) : form);
            play();
        }
    }
}

TEST_F(StoredRecordsTest, EachOlderVersionConverts) {
    using enum UserDataHandler::InventoryVersion;
    const std::string levels = R"("serializedLevelData":[{"levelID":2,"levelVersion":1,"stars":2,"bestTime":9000)";
    for (const auto& [version, text] :
         {std::pair{v1, std::string(R"({"playerName":"Ada","diamonds":5})")},
          {v2, R"({"playerName":"Ada","spheresCount":2,)" + levels + "}]}"},
          {v3, R"({"playerName":"Ada","spheresCount":2,)" + levels + R"(,"raceId":77}]})"}}) {
        UserPrefs::SetString("UserInventory", text);
        UserDataHandler::ConvertUserInventory(version);
        EXPECT_EQ(UserDataHandler::GetInventoryVersion(), 4);
        const auto converted = VessaV4::v4_UserInventory::CreateInstance();
        EXPECT_EQ(converted.playerName, "Ada");
        EXPECT_EQ(converted.IsEmpty(), version == v1);
        EXPECT_EQ(converted.GetTotalNumberOfStars(), version == v1 ? 0 : 2);
    }

    UserPrefs::SetString("UserInventory", "{\"playerName");
    UserDataHandler::ConvertUserInventory(v2);
    EXPECT_EQ(UserPrefs::GetString("UserInventory"), "{\"playerName");
}

TEST_F(StoredRecordsTest, TheFifthVersionWorksOutCoinsAndBallsFromTheFourth) {
    VessaV4::v4_UserInventory old;
    for (const int id : {1, 2, 3}) {
        old.UnlockLevel(id, 1);
        EXPECT_TRUE(old.SetBestTime(id, 1, 30'000, 3));
    }
    EXPECT_FALSE(old.SetBestTime(1, 1, 31'000, 1));
    old.MarkStarsAsInvalid(2);
    old.Save();

    const auto converted = VessaV5::v5_UserInventory::CreateInstance();
    EXPECT_EQ(converted.GetHighestUnlockedLevelID(), 4);
    EXPECT_THAT(converted.spheres, ElementsAre(1, 2));
    EXPECT_EQ(converted.GetCoins(), 1220);
    EXPECT_TRUE(VessaV5::v5_UserInventory::CreateInstance(R"({"version":6})", false).nonconvertible);
}

}  // namespace
