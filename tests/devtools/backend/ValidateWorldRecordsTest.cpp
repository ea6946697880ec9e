/*
 * Checks the text that reports a recording's time against its world record, the length computed
 * for a recording, and which names the data folder accepts. The first two call static functions on
 * plain values, without a backend or a recorded race.
 */
#include "devtools/backend/ValidateWorldRecords.h"
#include "devtools/records/DataFolder.h"
#include "support/EngineTest.h"

namespace {

using Vessa::BackendRace;
using Vessa::ValidateWorldRecords;

struct ValidateWorldRecordsTest : EngineTest {};

TEST_F(ValidateWorldRecordsTest, TheVerdictAndItsMarksFollowTheDifferenceInWholeMilliseconds) {
    struct Case {
        float gameTime;
        std::string_view status;  // the end of the status line
        std::string_view file;    // the file's line, empty when it agrees
    };
    // The difference is the game time less the record's 60 s, so 59.75 gives -0.250. That passes,
    // while 0.300 does not. The rows at 1.000 and 3.000 bracket the point where the exclamation
    // marks begin, and -3.500 adds a further mark. The status line shows a plus sign; the file
    // line leaves it out.
    const BackendRace race{.Track = 7, .TrackVersion = 2};
    for (const Case& c : {
             Case{60.0f, "diff: +0.000\t[OK]\n", ""},
             Case{59.75f, "diff: -0.250\t[OK]\n", ""},
             Case{60.3f, "diff: +0.300\t[NOT OK]\n", "7\t2\t60.300\t60.000\t0.300\t[NOT OK] \n"},
             Case{61.0f, "diff: +1.000\t[NOT OK]\n", "7\t2\t61.000\t60.000\t1.000\t[NOT OK] \n"},
             Case{63.0f, "diff: +3.000\t[NOT OK]\n", "7\t2\t63.000\t60.000\t3.000\t[NOT OK]\t!!! \n"},
             Case{56.5f, "diff: -3.500\t[NOT OK]\n", "7\t2\t56.500\t60.000\t-3.500\t[NOT OK]\t!!!\tOMG \n"},
         }) {
        const std::string status = ValidateWorldRecords::StatusLine(race, c.gameTime, 60.0f);
        EXPECT_TRUE(status.starts_with("Level ID: 7  Version: 2\tGameTime: ")) << status;
        EXPECT_TRUE(status.ends_with(c.status)) << status;
        EXPECT_EQ(ValidateWorldRecords::FileLine(race, c.gameTime, 60.0f), c.file) << c.gameTime;
    }
}

TEST_F(ValidateWorldRecordsTest, ARecordingLastsItsSamplesTimesTheirStepsOnThePhysicsClock) {
    Vessa::GameRecord record;
    record.positions.resize(600);
    record.positionRezolution = 5;
    // 600 samples times 5 steps make 3000 steps.
    EXPECT_FLOAT_EQ(ValidateWorldRecords::GetRecordingTime(record), 50.0f);  // 3000 steps of 1/60 s
}

TEST_F(ValidateWorldRecordsTest, OnlyNamesInsideTheDataFolderAreWrittenTo) {
    EXPECT_TRUE(DataFolder::Resolve("WorldRecords"));
    EXPECT_TRUE(DataFolder::Resolve("Recordings/race one"));
    // One name climbs out after starting inside, another is absolute and the last uses a
    // backslash. Each refusal must also log an error.
    for (const char* outside : {"", "../outside", "a/../../b", "/etc", "a\\b"}) {
        EXPECT_FALSE(DataFolder::Resolve(outside)) << outside;
        EXPECT_TRUE(TookError("is not a name inside the data folder")) << outside;
    }
    EXPECT_TRUE(DataFolder::IsPlainFileName("2026-12-30 23-00-00 0000_24_"));
    // The rule for plain file names is stricter: it refuses separators altogether, and two dots in
    // a row even inside a word.
    for (const char* unsafe : {"", "a/b", "a\\b", "..", "x..y"}) EXPECT_FALSE(DataFolder::IsPlainFileName(unsafe));
}

}  // namespace
