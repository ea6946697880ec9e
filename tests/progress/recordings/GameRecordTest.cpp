/*
 * Pins the text format of a recorded run and the folder rules for keeping runs on disk. A record
 * is encoded to one line of text, and the handler saves such lines as numbered files in a folder
 * for each level, drops the oldest and moves unreadable ones aside. The tests share one sample
 * run, both as a record and as its exact text, so a change of format shows up in the encoding and
 * storage tests alike. Backend races take the same text but are stored enciphered.
 */
#include <filesystem>

#include "engine/core/Log.h"
#include "progress/recordings/GameRecord.h"
#include "progress/recordings/GameRecordsHandler.h"
#include "support/EngineTest.h"

using Vessa::GameRecord;
using Vessa::GameRecordsSummary;
namespace Handler = Vessa::GameRecordsHandler;
namespace fs = std::filesystem;

namespace {

// Fourteen fields parted by '#': format version, ball model, two values left at zero here, time in
// seconds, then three channels of three fields each. A channel is its rezolution, its number of
// decimals and its samples, parted by '|'. With 3 decimals a coordinate of 0.5 is written as 500.
constexpr std::string_view fifteenSteps =
    "1#1#0.00000#0.00000#2.500#5#3#0,500,0|62,500,1188|-1250,438,2500#20#3#0,0,0#20#3#0,1000,0";

// Three positions at a rezolution of 5 cover fifteen steps, while at 20 one sample is enough for
// each of the other channels. Several coordinates end in exactly half a millimetre, so the
// expected text also fixes the rounding: 1.1875 becomes 1188 and 0.0625 becomes 62.
GameRecord FifteenSteps() {
    GameRecord record;
    record.sphereModel = Vessa::VessaSphereModels::Tarvik;
    record.gameTimeInSeconds = 2.5f;
    record.positionRezolution = 5;
    record.angularVelocityRezolution = 20;
    record.groundNormalRezolution = 20;
    record.positions = {{0, 0.5f, 0}, {0.0625f, 0.5f, 1.1875f}, {-1.25f, 0.4375f, 2.5f}};
    record.angularVelocities = {{0, 0, 0}};
    record.groundNormals = {{0, 1, 0}};
    return record;
}

}  // namespace

TEST(GameRecordTest, TheRunOfFifteenStepsWritesItsTextToTheLetterAndReadsBackToTheMillimetre) {
    EXPECT_EQ(FifteenSteps().Encode(), fifteenSteps);

    const GameRecord read(fifteenSteps);
    ASSERT_TRUE(read.isValid);
    EXPECT_EQ(read.sphereModel, Vessa::VessaSphereModels::Tarvik);
    EXPECT_FLOAT_EQ(read.gameTimeInSeconds, 2.5f);
    // The text keeps three decimals, so 0.0625 comes back as 0.062 and 0.4375 as 0.438. Encoding
    // these rounded values again must give the same text, or a run would drift each time it is
    // loaded and saved.
    const std::vector<Vector3> expected = {{0, 0.5f, 0}, {0.062f, 0.5f, 1.188f}, {-1.25f, 0.438f, 2.5f}};
    EXPECT_EQ(read.positions, expected);
    EXPECT_EQ(read.groundNormals, std::vector<Vector3>{Vector3(0, 1, 0)});
    EXPECT_EQ(read.Encode(), fifteenSteps);
    // Pieces after the fourteenth field and parts after a sample's third are not read.
    EXPECT_EQ(GameRecord(std::string(fifteenSteps) + "#extra").Encode(), fifteenSteps);
    const std::string bytes(fifteenSteps);
    EXPECT_EQ(GameRecord(std::vector<std::uint8_t>(bytes.begin(), bytes.end())).Encode(), fifteenSteps);
}

TEST(GameRecordTest, SamplesRoundHalfToEvenAndOverflowToTheLowestInteger) {
    // These products are exact ties: 62.5 goes to 62, 187.5 to 188 and -62.5 to -62. Rounding
    // halves away from zero would give 63 and -63 instead.
    EXPECT_EQ(GameRecord::EncodeVector3({0.0625f, 0.1875f, -0.0625f}, 3), "62,188,-62");
    // Three thousand million does not fit 32 bits, and both signs end at the lowest integer rather
    // than at the nearest limit. With no decimals, 2.5 is a tie and goes to 2.
    EXPECT_EQ(GameRecord::EncodeVector3({3e9f, -3e9f, 2.5f}, 0), "-2147483648,-2147483648,2");
    // Spaces around a number and a leading plus sign are accepted. One decimal divides by ten, so
    // 7 reads as 0.7.
    EXPECT_EQ(GameRecord::DecodeVector3(" 7, -8 ,+9,4", 1), Vector3(0.7f, -0.8f, 0.9f));
}

TEST(GameRecordTest, ADamagedTextGivesAnInvalidRecordWithNoSamplesAndTheHeaderReadSoFar) {
    // Changes just the first match, so each pattern is long enough to hit the intended field:
    // "#20#3#0,0,0" is the angular velocities, not the ground normals. A pattern that is not in
    // the sample makes replace throw, which stops a case from passing on undamaged text.
    const auto replaced = [](std::string_view from, std::string_view to) {
        std::string text(fifteenSteps);
        return text.replace(text.find(from), from.size(), to);
    };
    // The version the record must still show after the failure. It is 4 where the text breaks at
    // the second field, after the version was read, and the default 1 for an empty text.
    struct Case {
        std::string text;
        int formatVersion;
    };
    // Each text has a single fault, so a case fails for its own reason. The last one loses
    // everything from the final '#', leaving thirteen fields of fourteen.
    const Case cases[] = {
        {"", 1},
        {replaced("1#1#", "4#Tarvik#"), 4},
        {replaced("#5#3#", "#0#3#"), 1},  // playback would divide by a rezolution of 0
        {replaced("#5#3#", "#-5#3#"), 1},
        {replaced("#20#3#0,0,0", "#20#12#0,0,0"), 1},  // ten to the twelfth does not fit a sample
        {replaced("#20#3#0,0,0", "#20#-1#0,0,0"), 1},
        {replaced("0,0,0", ""), 1},  // an empty channel
        {replaced("0,1000,0", "0,1000"), 1},
        {replaced("62,500", "62,5x0"), 1},
        {replaced("2.500", "2,500"), 1},
        {std::string(fifteenSteps.substr(0, fifteenSteps.rfind('#'))), 1},
    };
    for (const Case& each : cases) {
        const GameRecord record(each.text);
        EXPECT_FALSE(record.isValid) << each.text;
        EXPECT_EQ(record.formatVersion, each.formatVersion) << each.text;
        // A fault in the ground normals, the last channel of the text, must empty the positions
        // too, so that nobody can play half a run.
        EXPECT_TRUE(record.positions.empty() && record.angularVelocities.empty() && record.groundNormals.empty())
            << each.text;
    }
    // A record with nothing sampled writes empty channels, which do not read back.
    EXPECT_FALSE(GameRecord(GameRecord().Encode()).isValid);

    // The log says why, with the whole text below.
    std::vector<std::string> lines;
    // The sink keeps a reference to lines, so it is taken off again before the test ends. Other
    // levels are left out, since the comparison below expects exactly one entry.
    Engine::Log::SetSink([&](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Info) lines.emplace_back(line);
    });
    const std::string named = replaced("1#1#", "4#Tarvik#");
    EXPECT_FALSE(GameRecord(named).isValid);
    Engine::Log::SetSink({});
    EXPECT_EQ(lines, std::vector<std::string>{
                         "Game Record not valid: the ball model is not a whole number: \"Tarvik\"\n" + named});
}

using GameRecordsHandlerTest = EngineTest;

namespace {

// A directory is listed in no fixed order, so the names are sorted to be comparable. They sort as
// text, which puts "10" before "2", and subfolders are listed as well as files.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

}  // namespace

TEST_F(GameRecordsHandlerTest, ALevelKeepsItsThreeLatestRunsAndEveryNumberCounts) {
    const GameRecord record = FifteenSteps();
    // Numbering starts at 1, so the fourth save writes 4 and then 1, the oldest, has to go.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(Handler::SaveGameRecordToLocal(1, 1, "race", record));
    const std::string folder = Handler::GetFilePath(1, 1, "race");
    EXPECT_EQ(folder, (fs::path(DataPath()) / "GameRecordings" / "race_001_v01").string());
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_EQ(Handler::LoadFile(folder, "4"), std::string(fifteenSteps));

    // Gaps in the numbers: only files that exist are removed, and three runs remain.
    const std::string other = Handler::GetFilePath(2, 1, "race");
    for (const char* name : {"1", "2", "5", "notes"}) ASSERT_TRUE(Handler::SaveFile(other, name, fifteenSteps));
    // The new run takes the highest number plus one, 6, and does not fill the gap at 3. Of the
    // runs 1, 2, 5 and 6 the lowest is removed, while "notes" is no number and is neither counted
    // nor deleted.
    ASSERT_TRUE(Handler::SaveGameRecordToLocal(2, 1, "race", record));
    EXPECT_EQ(FilesIn(other), (std::vector<std::string>{"2", "5", "6", "notes"}));
    fs::remove(fs::path(other) / "2");
    fs::remove(fs::path(other) / "5");
    // Only 6 is left as a run, so 7 follows and nothing is removed, though 4 lies three below the
    // new number.
    ASSERT_TRUE(Handler::SaveGameRecordToLocal(2, 1, "race", record));
    EXPECT_EQ(FilesIn(other), (std::vector<std::string>{"6", "7", "notes"}));
}

TEST_F(GameRecordsHandlerTest, AFailedWriteLosesNoEarlierRun) {
    const std::string folder = Handler::GetFilePath(3, 1, "race");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Handler::SaveGameRecordToLocal(3, 1, "race", FifteenSteps()));
    fs::create_directory(fs::path(folder) / "4");  // the next number is taken by a folder, so the write fails
    EXPECT_FALSE(Handler::SaveGameRecordToLocal(3, 1, "race", FifteenSteps()));
    // The 4 in this list is the folder. Run 1 is still there because old runs go only after the
    // new one is written; removing first would have lost it.
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(GameRecordsHandlerTest, LoadingALevelSetsTheDamagedRunsAsideByName) {
    const std::string folder = Handler::GetFilePath(4, 1, "");
    GameRecord later = FifteenSteps();
    later.gameTimeInSeconds = 3.0f;
    ASSERT_TRUE(Handler::SaveFile(folder, "10", later.Encode()));
    ASSERT_TRUE(Handler::SaveFile(folder, "2", fifteenSteps));
    // The first 40 characters end after the 62 of the second position, so the header is sound and
    // the fault lies in the samples.
    const std::string cut(fifteenSteps.substr(0, 40));
    ASSERT_TRUE(Handler::SaveFile(folder, "3", cut));
    // Too large for any run: not even read.
    ASSERT_TRUE(Handler::SaveFile(folder, "4", std::string(Handler::largestRunBytes + 1, '1')));
    const std::vector<GameRecord> records = Handler::LoadGameRecordsFromLocal(4, 1, "");
    ASSERT_EQ(records.size(), 2u);
    // Runs load in order of number, not of text: 2 with its 2.5 seconds comes before 10 with its 3
    // seconds, although 10 was saved first and sorts first as a name.
    EXPECT_FLOAT_EQ(records[0].gameTimeInSeconds, 2.5f);
    EXPECT_FLOAT_EQ(records[1].gameTimeInSeconds, 3.0f);
    // Damaged runs go to a folder beside the recordings, under the same level folder name, so they
    // stay available but are not loaded again.
    const fs::path aside = fs::path(DataPath()) / "GameRecordings.damaged" / fs::path(folder).filename();
    EXPECT_TRUE(TookWarning(fmt::format("The run {} cannot be read: ", (fs::path(folder) / "3").string())));
    EXPECT_TRUE(TookWarning(fmt::format("The run {} is 4194305 bytes, more than any run can take; it is kept as {}",
                                        (fs::path(folder) / "4").string(), (aside / "4").string())));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"10", "2"}));
    EXPECT_EQ(Handler::LoadFile(aside.string(), "3"), cut);
    // The next race reads only the sound runs, and a run damaged again under the same name keeps the first.
    ASSERT_TRUE(Handler::SaveFile(folder, "3", "x"));
    EXPECT_EQ(Handler::LoadGameRecordsFromLocal(4, 1, "").size(), 2u);
    EXPECT_EQ(FilesIn(aside.string()), (std::vector<std::string>{"3", "3-2", "4"}));
    // The load above has moved 3 away, so both names now ask for files that are not there, and the
    // answer is an empty result.
    EXPECT_FALSE(Handler::LoadGameRecordFromFile(folder, "3"));
    EXPECT_FALSE(Handler::LoadGameRecordFromFile(folder, "missing"));
    // A name that climbs out of the recordings folder gives an empty path instead of a place
    // elsewhere on the disk.
    EXPECT_TRUE(Handler::GetFilePath("../outside").empty());
    EXPECT_FALSE(Handler::SaveGameRecordToResources(later, 1));
    // A built-in run is a text asset, named without the ending of its file.
    EXPECT_EQ(Handler::GetResourcePath(3, 1, "race", "7"), "GameRecordings/race_003_v01/7");
    EXPECT_TRUE(Handler::LoadGameRecordFromResources(3, 1, "race", "7"));
    EXPECT_FALSE(Handler::LoadGameRecordFromResources(3, 1, "race", "7.txt"));
}

TEST_F(GameRecordsHandlerTest, ABackendRaceIsStoredEncipheredAndReadBack) {
    Vessa::BackendRace race;
    race.UserName = "Tilde";
    race.Track = 3;
    race.RaceData = std::string(fifteenSteps);
    ASSERT_TRUE(Handler::SaveBackendRaceToFile(Handler::GetFileNameForFastestRace(3), race));
    // Looks at the raw file, where the user's name must not be readable. The literal file name
    // also pins what GetFileNameForFastestRace gives: the track number without leading zeros,
    // unlike UBT_003 below.
    EXPECT_EQ(ReadDataFile("GameRecordings/Fastest_3").find("Tilde"), std::string::npos);
    const auto read = Handler::LoadBackendRaceFromFile("Fastest_3");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->UserName, "Tilde");
    EXPECT_EQ(read->RaceData, fifteenSteps);
    EXPECT_FALSE(Handler::LoadBackendRaceFromFile(Handler::GetFileNameForCachedUserBestTime(3)));
    EXPECT_EQ(Handler::GetFileNameForCachedUserBestTime(3), "UBT_003");
}

TEST(GameRecordsSummaryTest, NeighboursComeBelowFirstThenAbove) {
    GameRecordsSummary summary;
    // The three lists run in parallel: index i holds record number i + 1, score 100 - 10i and time
    // 20 + i. Scores therefore fall as the index rises, and record 3 sits at index 2 with a time
    // of 22.
    for (int i = 0; i < 10; ++i) {
        summary.recordsNumbers.push_back(i + 1);
        summary.recordsScore.push_back(100.0f - static_cast<float>(i) * 10.0f);
        summary.recordsGameTime.push_back(20.0f + static_cast<float>(i));
    }
    // The list starts with the index itself, goes down to 0 and only then continues above it: 2,
    // 1, 0, then 3, 4. From 7 or 8 there are enough below, so nothing above is taken.
    EXPECT_EQ(summary.GetNeighboursHigherFirst(2, 5), (std::vector<int>{2, 1, 0, 3, 4}));
    EXPECT_EQ(summary.GetNeighboursHigherFirst(7, 3), (std::vector<int>{7, 6, 5}));
    EXPECT_EQ(summary.GetNeighboursHigherFirst(8, 5), (std::vector<int>{8, 7, 6, 5, 4}));
    EXPECT_EQ(summary.GetIndexForClosestScore(500.0f), 0);
    // 55 is equally far from 60 at index 4 and 50 at index 5, and the tie goes to the earlier
    // index.
    EXPECT_EQ(summary.GetIndexForClosestScore(55.0f), 4);
    EXPECT_EQ(summary.GetRecordIndex(11), -1);
    EXPECT_FLOAT_EQ(summary.GetGameTimeForRecordNumber(3), 22.0f);
}
