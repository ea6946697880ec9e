/*
 * Checks how the economy's records are written to UserPrefs, read back, and recovered when the
 * text is damaged or comes from an older format. The current inventory is stored as secured text,
 * so it is unwrapped before its JSON is looked at, while the mini-game, leaderboard and worlds
 * records are compared as plain text. A typical test plants a text under a record's key, calls
 * Load so that the economy reads it, then saves or queries the result. The later tests feed the v1
 * to v5 types, where the first three formats are converted to the fourth and the fifth is worked
 * out from that.
 */
#include "engine/core/Record.h"
#include "engine/device/Application.h"
#include "engine/runtime/PerRun.h"
#include "foundation/storage/Crypto.h"
#include "progress/DamagedForms.h"
#include "progress/EconomyFixture.h"
#include "progress/economy/LeaderboardData.h"
#include "progress/economy/MatchThreeUserData.h"
#include "progress/economy/PachinkoUserData.h"
#include "progress/economy/legacy/UserDataHandler.h"
#include "progress/economy/legacy/v1_Settings.h"
#include "progress/economy/legacy/v1_UserInventory.h"
#include "progress/economy/legacy/v2_UserInventory.h"
#include "progress/economy/legacy/v3_UserInventory.h"
#include "progress/economy/legacy/v4_UserInventory.h"
#include "progress/economy/legacy/v5_UserInventory.h"

namespace {

using namespace Vessa;
using Engine::Json;
using TelvaneX::Crypto::ConvertToSecuredText;
using testing::ElementsAre;
using StoredRecordsTest = EconomyFixture;

// Joins the top-level names in the order they are stored, each followed by a space, so
// {"a":1,"b":2} gives "a b ". The expected lists therefore end in a space, and names inside nested
// objects are not seen.
std::string KeysOf(std::string_view json) {
    std::string keys;
    for (const auto& [key, value] : Json::Parse(json).Members()) keys += key + ' ';
    return keys;
}

// value() throws when the stored text can't be unwrapped, so call this only after a good inventory
// has been stored.
std::string StoredInventory() {
    return TelvaneX::Crypto::ConvertFromSecuredText(UserPrefs::GetString("UserInventory")).value();
}

// The names are compared as one string, so a field that is added, dropped, renamed or moved fails
// here. For the inventory, the pachinko record and the worlds record just the names are pinned;
// M3Data and LeaderData are pinned with their default values too.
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
    // No line of this test saves the worlds record by name: it has been written by the set-up or
    // by one of the calls above.
    EXPECT_EQ(KeysOf(UserPrefs::GetString("WDSCOLL_DATA")),
              "season seasonPresented ftuePresented initialized packsVariant lastWildcardPack openedPacksCount "
              "unopenedPacksCount freeUnopenedPacksCount lastMilestoneIndexClaimed lastCardsPackClaimTime currentWorld "
              "worlds ");
}

// The records are first given values unlike their defaults, so that a field lost in reading
// changes the text that is compared at the end.
TEST_F(StoredRecordsTest, EveryRecordComesBackUnchangedAfterARestart) {
    // The quotes and the non-ASCII letter exercise the escaping of strings, and 0.1f, which has no
    // exact binary form, shows whether a float is written the same way after being read.
    economy.SetPlayerName("Zoë \"Z\"");
    economy.AddRacesScore(0.1f);
    economy.AddGMPaidPlay(GameMode::Football);
    economy.OnCollectedCoinPot();
    Inventory().serializedLevelData.emplace_back(3, 2);
    economy.Save(true);
    MatchThreeUserData match;
    match.currentUnlockedItems = {4, 1};
    match.prizeSphere = VessaSphereModels::Apple;
    match.Save();
    auto pachinko = PachinkoUserData::GetInstance();
    pachinko.prizesCollected = {true, false};
    pachinko.piggyPrizes = {PachinkoUserData::PrizeType::Tickets, PachinkoUserData::PrizeType::Ball};
    pachinko.Save();
    // Called for its effect on the leaderboard's data, which is saved next; the returned position
    // is not needed.
    LeaderboardData::GetUserPosition(300, 120);
    LeaderboardData::Save();
    worlds->OnCardPackClaim();
    worlds->AddUnopenedPack(true);
    // The texts must be taken before the restart, as the saves after it write to the same keys.
    const std::string inventory = StoredInventory();
    std::vector<std::string> others;
    for (const char* key : {"M3Data", "PachinkoData", "LeaderData", "WDSCOLL_DATA"}) {
        others.push_back(UserPrefs::GetString(key));
    }

    Restart();
    Load();
    // Writes out the inventory held in memory. Comparing the stored text instead would prove
    // nothing, since it would still be the one saved before the restart.
    EXPECT_EQ(Engine::WriteRecord(Inventory()), inventory);
    // Each of these records is read and saved again, so the texts compared below come from the
    // reading code and are not simply the old ones left in place.
    MatchThreeUserData::GetInstance().Save();
    PachinkoUserData::GetInstance().Save();
    LeaderboardData::Save();
    worlds->CheckUserData();
    // Handing back the world that is already current keeps the value the same, so the text should
    // not differ from the one taken earlier.
    worlds->SetCurrentWorld(worlds->GetCurrentWorld());
    EXPECT_THAT((std::vector{UserPrefs::GetString("M3Data"), UserPrefs::GetString("PachinkoData"),
                             UserPrefs::GetString("LeaderData"), UserPrefs::GetString("WDSCOLL_DATA")}),
                testing::ElementsAreArray(others));
}

// Five texts are refused as a whole: one edited, one cut short, one with a newer version, one with
// an older version and one that is not complete JSON. The defaults take their place, and the
// refused text stays available under a key of its own.
TEST_F(StoredRecordsTest, AnInventoryThatCannotBeUsedIsSetAsideAndTheDefaultsHold) {
    const std::string sound = ConvertToSecuredText(R"({"version":666,"coins":500})");
    std::string edited = sound;
    // Turns 500 into 900 inside the secured text. The rest of that text was made for 500, so the
    // two no longer agree and the inventory is refused.
    edited[edited.find("500")] = '9';
    // Each text set aside in turn is kept beside those before it.
    const std::vector<std::string> texts{
        edited, sound.substr(0, 31), ConvertToSecuredText(R"({"version":667,"coins":500})"),
        ConvertToSecuredText(R"({"version":665,"coins":500})"), ConvertToSecuredText("[")};
    // The first key has no number and the next starts at 2: index 0 gives "UserInventory.unread",
    // index 1 gives "UserInventory.unread.2", and index 4 gives "UserInventory.unread.5".
    const auto asideKey = [](size_t i) {
        return i == 0 ? std::string("UserInventory.unread") : "UserInventory.unread." + std::to_string(i + 1);
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        UserPrefs::SetString("UserInventory", texts[i]);
        Load();
        // Saving after the refusal writes the defaults to "UserInventory", which must not disturb
        // the copy set aside.
        economy.Save(false);
        EXPECT_TRUE(TookWarning(asideKey(i))) << texts[i];
        EXPECT_EQ(economy.GetCoins(), 10) << texts[i];
    }
    // Compared after the last round, so that a later text overwriting an earlier copy would be
    // noticed.
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(UserPrefs::GetString(asideKey(i)), texts[i]);
    // The same text damaged again is not kept twice.
    UserPrefs::SetString("UserInventory", edited);
    Load();
    // The closing quote matters: without it the search would also match "UserInventory.unread.2"
    // and the other numbered keys, and a second copy of the same text would go unnoticed.
    EXPECT_TRUE(TookWarning("UserInventory.unread\""));
    UserPrefs::SetString("UserInventory", sound);
    Load();
    EXPECT_EQ(economy.GetCoins(), 500);
    // The planted JSON has no lives, so five is the default filling in for a missing field.
    EXPECT_EQ(economy.GetLives(), 5);
}

// The stored text is sound here, and the flag alone makes Load refuse it. This covers damage that
// was noticed before the economy reads its inventory.
TEST_F(StoredRecordsTest, AnInventoryFoundDamagedIsSetAsideOnLoading) {
    const std::string sound = ConvertToSecuredText(R"({"version":666,"coins":500})");
    UserPrefs::SetString("UserInventory", sound);
    UserDataHandler::corruptedDataFound = true;
    Load();
    // The flag is static and would otherwise carry over into the second Load below and into later
    // tests.
    UserDataHandler::corruptedDataFound = false;
    EXPECT_TRUE(TookWarning("was found damaged"));
    EXPECT_EQ(economy.GetCoins(), 10);
    EXPECT_EQ(UserPrefs::GetString("UserInventory.unread"), sound);
    // The flag is down for the next Load, so 500 coins would come back if the refused text were
    // still under "UserInventory". Getting 10 shows that the defaults have replaced it.
    economy.Save(false);
    Load();
    EXPECT_EQ(economy.GetCoins(), 10);
}

// One bad field costs the player that field and nothing else. The whole text is not set aside, and
// the warning names the field.
TEST_F(StoredRecordsTest, AnInventoryFieldThatCannotBeUsedFallsBackAloneAndIsNamed) {
    // Brings the default 10 coins to 500, so that a fallback of the whole inventory can be told
    // from a fallback of one field.
    economy.AddCoins(490);
    economy.AddTournamentStars(40);
    economy.Save(false);
    const std::string sound = StoredInventory();
    // A newly built inventory, written by the same code, supplies the expected fallback for each
    // field, so the defaults need not be repeated here.
    const Json defaults = Json::Parse(Engine::WriteRecord(UserInventory()));
    // The cases cover a text where a number belongs, negative values, a number too large for a
    // 32-bit signed integer, an empty Json value and an object in place of a list.
    const struct {
        std::string_view field;
        Json value;
    } cases[]{{"lives", "x"},
              {"tournamentStars", -3},
              {"tournamentEndTime", -1},
              {"keys", 3'000'000'000LL},
              {"lastRacesResults", Json()},
              {"spheres", Json::Object()}};
    for (const auto& [field, value] : cases) {
        SCOPED_TRACE(field);
        // Starts from the sound text in each round, so one field is bad at a time. The JSON is
        // secured after the change, which lets it pass as an intact text and reach the check of
        // the single fields.
        UserPrefs::SetString("UserInventory", ConvertToSecuredText(Json::Parse(sound).Set(field, value).Dump()));
        Load();
        EXPECT_TRUE(TookWarning(fmt::format(R"("UserInventory" has a field that can't be used, {}:)", field)));
        EXPECT_FALSE(UserPrefs::HasKey("UserInventory.unread"));
        EXPECT_EQ(economy.GetCoins(), 500);
        economy.Save(false);
        // The fallback is looked up in the saved text, so it is known to replace the bad value in
        // storage and not just in memory.
        EXPECT_EQ(Json::Parse(StoredInventory())[field], defaults[field]);
        // The 40 stars survive in the other cases, and fall to 0 when their own field is the bad
        // one.
        EXPECT_EQ(economy.GetTournamentStars(), field == "tournamentStars" ? 0 : 40);
    }
}

TEST_F(StoredRecordsTest, PachinkoListsOfTheWrongLengthAreRepaired) {
    // The hits are filled up with 0 and the types with Coins until each list holds two. The target
    // hits are cut to five, so the 9 is dropped and the sum is 1+1+1+1+1 = 5.
    UserPrefs::SetString("PachinkoData", R"({"prizesHits":[4],"prizesTypes":[],"targetsHits":[1,1,1,1,1,9]})");
    const auto data = PachinkoUserData::GetInstance();
    EXPECT_THAT(data.prizesHits, ElementsAre(4, 0));
    EXPECT_EQ(data.prizesTypes, std::vector(2, PachinkoUserData::PrizeType::Coins));
    EXPECT_EQ(data.GetTargetsHitsSum(), 5);

    // This list has the right length, but its first two numbers add up to 4294967294, which an int
    // can't hold. The sum stops at INT_MAX instead of wrapping to a negative number.
    UserPrefs::SetString("PachinkoData", R"({"targetsHits":[2147483647,2147483647,0,0,0]})");
    EXPECT_EQ(PachinkoUserData::GetInstance().GetTargetsHitsSum(), INT_MAX);
}

// Mostly a task for the sanitizers: every record, damaged in every way, still loads and can be played with.
TEST_F(StoredRecordsTest, DamagedRecordsLoadAndCanBePlayedWith) {
    // The records are filled before they are damaged, so that the damaged forms also reach entries
    // inside the lists and not just empty ones.
    LeaderboardData::GetUserPosition(100, 300);
    LeaderboardData::Save();
    MatchThreeUserData data;
    data.currentUnlockedItems = {2};
    data.Save();
    PachinkoUserData().Save();
    economy.AddGMPaidPlay(GameMode::Race);
    economy.AddRacesScore(0.5f);
    Inventory().lastLevelsFalls = {3};
    Inventory().roadTripsCompleted = {2};
    Inventory().serializedLevelData.emplace_back(3, 2);
    economy.Save(false);
    // Calls the economy, worlds, mini-game and leaderboard code on whatever the damaged text left
    // behind. Most results are dropped on purpose: what counts is that each call returns without a
    // crash or a sanitizer report.
    const auto play = [&] {
        Load();
        economy.CheckCurrentSphere();
        economy.GetAllInventoryValue(true);
        economy.HasCoinsForAquireSphere(true);
        economy.GetCurrentUserSphere();
        economy.AddCoins(100);
        economy.AddTickets(5);
        economy.AddLife();
        economy.AddExtraSections(1);
        economy.AdjustPVPDiffculty(false);
        economy.WOFGetCurrentOption();
        economy.GetSlotsPrize();
        economy.ProgressLevel();
        economy.GetLastLevelsAverageFalls();
        economy.AddRacesScore(1.0f);
        economy.GetRacesScore(3);
        economy.TryResetGMTokens();
        economy.GetGMCoinPrice(GameMode::Race);
        economy.CanCompleteCurrentGMMilestone();
        economy.GetTimeSinceLastCollectedCoinPot();
        economy.RoadTrip_GetDoublerRemainingTime();
        economy.RoadTrip_GetTimeSinceJoined();
        economy.Season_GetDoublerRemainingTime();
        economy.GetSelectedWorld();
        worlds->ApplyCardPack(worlds->GetNextCardPack(true));
        worlds->TryUnlockWorld();
        worlds->HasUnclaimedPrizes();
        worlds->GetTimeSinceLastCardsPackClaim();
        economy.Save(false);
        MatchThreeUserData::GetInstance().GetUnlockedItemsCount();
        const auto pachinko = PachinkoUserData::GetInstance();
        // The number of targets holds whatever was stored, as the list is brought to its length on
        // reading.
        EXPECT_EQ(pachinko.targetsCoins.size(), 5U);
        pachinko.GetTargetsHitsSum();
        Engine::RunValues::DropAll();
        economy.AddTournamentStars(40);
        // The position worked out from the damaged record goes straight into the name lookup, so
        // the two are tried together.
        LeaderboardData::GetPlayerNameForPosition(LeaderboardData::GetUserPosition(economy.GetTournamentStars(), 0));
        LeaderboardData::CleanUp();
        LeaderboardData::ScramblePlayers();
    };
    for (const std::string key : {"UserInventory", "LeaderData", "M3Data", "PachinkoData", "WDSCOLL_DATA"}) {
        const bool secured = key == "UserInventory";
        // Read at the start of the key's own turn, because play() in an earlier turn may have
        // written this record as well.
        const std::string sound = secured ? StoredInventory() : UserPrefs::GetString(key);
        for (const std::string& form : DamagedForms(sound)) {
            SCOPED_TRACE(form);
            // The inventory is secured after the damage, so the form passes as intact and the
            // damage reaches the JSON reader. Damage to the secured text itself would be refused
            // earlier.
            UserPrefs::SetString(key, secured ? ConvertToSecuredText(form) : form);
            play();
        }
        // Puts the sound text back, so the next key's damage is tried against an undamaged
        // inventory or record here.
        UserPrefs::SetString(key, secured ? ConvertToSecuredText(sound) : sound);
    }
}

// The same for the older formats, which are converted rather than played with.
TEST_F(StoredRecordsTest, DamagedOlderRecordsConvertOrAreLeftAlone) {
    using enum UserDataHandler::InventoryVersion;
    const std::string level = R"({"levelID":2,"levelVersion":1,"stars":2,"bestTime":9000})";
    const std::string ball =
        R"({"slotIndex":1,"model":3,"levelEnergy":1,"charging":true,"energyUpdateTime":5,"energyMaxValue":4,)"
        R"("energyRechargeUnitsPerSecond":1,"currentEnergy":2})";
    // Ends inside the open list of levels. The second, third and fourth formats each add a level
    // and close it with "]}".
    const std::string slots = R"({"playerName":"Ada","lastUsedSphereIndex":1,"spheresCount":2,"serializedLevelData":[)";
    const std::string v1Text =
        R"({"playerName":"Ada","coins":5,"missionData":{"energyMission":{"type":4,"levelID":2,"unlockTime":7},)"
        R"("keyMission":{"keyLevelID":3}},"serializedLevelData":[{"levelID":2,"bestTime":[0,12.5,14,0,0]}],)"
        R"("serializedVessaSphereData":[)" +
        ball + "]}";
    const std::string v2Text = slots + level + "]}";
    // Dropping the level's last brace leaves room for the raceId that this format adds to a level.
    const std::string v3Text = slots + level.substr(0, level.size() - 1) + R"(,"raceId":77}]})";
    // Skipping the first brace of the shared text lets the version come first in the object.
    const std::string v4Text = R"({"version":4,)" + slots.substr(1) + level + "]}";
    const std::string v5Text =
        R"({"version":5,"playerName":"Ada","coins":9,"spheres":[1,2],"selectedSphere":2,"serializedLevelData":[)" +
        level + "]}";

    for (const auto& [version, sound] : {std::pair{v1, v1Text}, {v2, v2Text}, {v3, v3Text}}) {
        for (const std::string& form : DamagedForms(sound)) {
            SCOPED_TRACE(form);
            // The first three formats are stored as plain JSON, unlike the fourth and fifth below,
            // which are secured.
            UserPrefs::SetString("UserInventory", form);
            UserDataHandler::ConvertUserInventory(version);
            // The readers share the key "UserInventory", so each one meets whatever the conversion
            // left there: a converted record, or a damaged text that was not converted.
            const auto converted = VessaV4::v4_UserInventory::CreateInstance();
            converted.IsEmpty();
            converted.GetTotalNumberOfStars();
            VessaV5::v5_UserInventory::CreateInstance().IsEmpty();
            auto first = VessaV1::v1_UserInventory::CreateInstance();
            for (const auto& sphere : first.spheres) sphere.GetCurrentEnergy();
            first.missionData.energyMission.IsUnlocked();
            first.DebugLogLevelData();
        }
    }
    for (const std::string& sound : {v4Text, v5Text}) {
        for (const std::string& form : DamagedForms(sound)) {
            SCOPED_TRACE(form);
            UserPrefs::SetString("UserInventory", ConvertToSecuredText(form));
            UserDataHandler::GetInventoryVersion();
            VessaV4::v4_UserInventory::CreateInstance().GetTotalNumberOfStars();
            const auto converted = VessaV5::v5_UserInventory::CreateInstance();
            converted.IsEmpty();
            converted.GetHighestSphereTier();
            UserDataHandler::ConvertUserInventory(5);
        }
    }
    // Looked for once, after both loops, since just some of the damaged forms are refused in this
    // way.
    EXPECT_TRUE(TookWarning("so it is not converted"));
}

TEST_F(StoredRecordsTest, TheAppThatWroteASaveTellsItsFormat) {
    using enum UserDataHandler::InventoryVersion;
    // Up to 1.0.5 is the first format, 1.0.6 the second, 1.0.7 to 1.0.19 the third, and 1.0.20 the
    // fourth or higher. The parts must be compared as numbers: as text, "1.0.19" would sort before
    // "1.0.6" and be taken for the first format. An empty version counts as the newest.
    for (const auto& [appVersion, format] : {std::pair{"1.0.5", v1},
                                             {"1.0", v1},
                                             {"1.0.6", v2},
                                             {"1.0.7", v3},
                                             {"1.0.19", v3},
                                             {"1.0.20", v4orHigher},
                                             {"", v4orHigher}}) {
        EXPECT_EQ(UserDataHandler::GetInvetoryVersion_iOS(appVersion), format) << appVersion;
        EXPECT_EQ(UserDataHandler::GetInvetoryVersion_Android(appVersion), v4orHigher);
    }
    EXPECT_EQ(UserDataHandler::GetInventoryVersion(), -1);
    // One extra character after the secured text makes it invalid, so the version reads -1, the
    // same answer as before an inventory was planted.
    UserPrefs::SetString("UserInventory", ConvertToSecuredText(R"({"version":4})") + "0");
    EXPECT_EQ(UserDataHandler::GetInventoryVersion(), -1);
    EXPECT_FALSE(UserDataHandler::IsValidInventory());
    UserPrefs::SetString("UserInventory", ConvertToSecuredText(R"({"version":4})"));
    EXPECT_EQ(UserDataHandler::GetInventoryVersion(), 4);
}

TEST_F(StoredRecordsTest, EachOlderVersionConverts) {
    using enum UserDataHandler::InventoryVersion;
    // Left open inside the level, so that the third format can add its raceId before the closing
    // brackets.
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
        // The first format's text has no levels, so its conversion is empty and has no stars. The
        // other two carry one level with 2 stars.
        EXPECT_EQ(converted.IsEmpty(), version == v1);
        EXPECT_EQ(converted.GetTotalNumberOfStars(), version == v1 ? 0 : 2);
    }

    // A text that can't be parsed stays exactly as it was, rather than being replaced by an empty
    // converted record.
    UserPrefs::SetString("UserInventory", "{\"playerName");
    UserDataHandler::ConvertUserInventory(v2);
    EXPECT_EQ(UserPrefs::GetString("UserInventory"), "{\"playerName");

    // The second and third formats were stored indented, the first compact.
    for (const auto& [store, indented] : std::initializer_list<std::pair<std::function<void()>, bool>>{
             {[] { VessaV1::v1_UserInventory::CreateInstance(); }, false},
             {[] { VessaV2::v2_UserInventory::CreateInstance(); }, true},
             {[] { VessaV3::v3_UserInventory::CreateInstance(); }, true}}) {
        // With the key gone, CreateInstance has nothing to read and stores a new record, whose
        // layout is then checked. The search looks for a line break and four spaces before the
        // first name.
        UserPrefs::DeleteKey("UserInventory");
        store();
        EXPECT_EQ(UserPrefs::GetString("UserInventory").find("\n    \"playerName\"") != std::string::npos, indented);
    }
}

TEST_F(StoredRecordsTest, TheFirstFormatKeepsItsOwnRules) {
    using VessaV1::v1_UserLevelData;
    EXPECT_EQ(v1_UserLevelData{.levelID = 1}.GetBestTime(), 0.0f);
    // 0 and 0.0005 count as no time at all, which leaves 12.5 as the lowest of the real times.
    EXPECT_EQ((v1_UserLevelData{.levelID = 1, .bestTime = {0, 12.5f, 14, 0.0005f, 0}}.GetBestTime()), 12.5f);

    // A time equal to a limit still earns its stars: 20 s gives three and 45 s gives one. Rewards
    // run in the same order with a fourth entry for no stars, so 46 s is paid 40.
    VessaV1::v1_LevelDefinition level{.starTime = {20, 30, 45}, .starCoinReward = {5, 10, 20, 40}};
    for (const auto& [seconds, stars, reward] :
         {std::tuple{20.0f, 3, 5}, {25.0f, 2, 10}, {45.0f, 1, 20}, {46.0f, 0, 40}}) {
        EXPECT_EQ(level.GetStarsCountForTime(seconds), stars) << seconds;
        EXPECT_EQ(level.GetRewardForTime(seconds), reward) << seconds;
    }
    level.starCoinReward = {};
    EXPECT_EQ(level.GetRewardForTime(46), 0);
    EXPECT_EQ(level.GetBaseReward(), 0);
    for (int id = 1; id <= 8; ++id) EXPECT_EQ(VessaV1::v1_LevelSettingsData::GetEnvironmentForLevel(id), 1);
    // Level 9 gets the same answer as levels 1 to 8, so the logged error is what shows that it was
    // not found.
    EXPECT_EQ(VessaV1::v1_LevelSettingsData::GetEnvironmentForLevel(9), 1);
    EXPECT_TRUE(TookError("Arena not found for level: 9"));

    VessaV1::v1_VessaSphereData sphere;
    sphere.Init(0, VessaSphereModels::none, 0, 0, 0, 10.0f, 1.0f);
    // Energy below zero is held at 0. An hour later it has recharged to 10, the amount given to
    // Init, and stops there.
    sphere.SetEnergy(-5);
    EXPECT_EQ(sphere.GetCurrentEnergy(), 0.0f);
    PassHours(1);
    EXPECT_EQ(sphere.GetCurrentEnergy(), 10.0f);

    // Balls are read into their slots: in slot order, the last for a slot, none outside the five.
    UserPrefs::SetString("UserInventory", R"({"serializedVessaSphereData":[{"slotIndex":3,"model":1},)"
                                          R"({"slotIndex":1},{"slotIndex":9},{"slotIndex":3,"model":2}]})");
    auto first = VessaV1::v1_UserInventory::CreateInstance();
    // Four stored balls become two: slot 9 does not exist, and the second ball for slot 3 replaces
    // the first. The test stops here if the count is wrong, since the next lines index into the
    // list.
    ASSERT_EQ(first.spheres.size(), 2U);
    EXPECT_EQ(first.spheres[0].slotIndex, 1);
    EXPECT_EQ(first.SphereInSlot(3)->model, VessaSphereModels{2});

    // Stored as one line on a device, laid out for reading inside the editor.
    for (const bool editor : {false, true}) {
        Engine::Application::Current().isEditor = editor;
        first.Save();
        EXPECT_EQ(UserPrefs::GetString("UserInventory", "").find('\n') != std::string::npos, editor);
    }
    // The setting belongs to the shared application object and the loop leaves it on, so it is put
    // back for the tests that follow.
    Engine::Application::Current().isEditor = false;
}

TEST_F(StoredRecordsTest, TheFifthVersionWorksOutCoinsAndBallsFromTheFourth) {
    VessaV4::v4_UserInventory old;
    for (const int id : {1, 2, 3}) {
        old.UnlockLevel(id, 1);
        EXPECT_TRUE(old.SetBestTime(id, 1, 30'000, 3));
    }
    // 31,000 is slower than the stored 30,000, so it is refused and the level keeps its time and
    // stars.
    EXPECT_FALSE(old.SetBestTime(1, 1, 31'000, 1));
    old.MarkStarsAsInvalid(2);
    old.Save();

    const auto converted = VessaV5::v5_UserInventory::CreateInstance();
    // Levels 1 to 3 have been finished, so the highest unlocked one is the level after them.
    EXPECT_EQ(converted.GetHighestUnlockedLevelID(), 4);
    EXPECT_THAT(converted.spheres, ElementsAre(1, 2));
    EXPECT_EQ(converted.GetCoins(), 1220);
    // A version above five is marked as not convertible instead of being read as if it were the
    // fifth.
    EXPECT_TRUE(VessaV5::v5_UserInventory::CreateInstance(R"({"version":6})", false).nonconvertible);
}

}  // namespace
