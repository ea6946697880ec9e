/*
 * Follows one finished run from GameRecord to BackendRace: CreateBackendProgress fills in the ball
 * and time of the record it is given, copies them into the race and stores the whole recording as
 * text in RaceData. Reading that text back as a GameRecord shows that the race carries the
 * completed record, not the one the test began with.
 */
#include "foundation/game/GameCommon.h"
#include "progress/EconomyFixture.h"
#include "progress/recordings/BackendRaceRecords.h"

namespace Vessa {
namespace {

using BackendRaceRecordsTest = EconomyFixture;

TEST_F(BackendRaceRecordsTest, AFinishedRunBecomesARaceInThePlayersBallWithItsRecordingAsText) {
    economy.SetPlayerName("Tester");
    GameRecord record;
    record.positions = {{0, 0.5f, 0}, {0, 0.5f, 1.25f}};
    record.angularVelocities = {{0, 0, 0}, {2.5f, 0, 0}};
    record.groundNormals = {{0, 1, 0}, {0, 1, 0}};

    // The call writes into record, so the checks on it must come after. The time goes in as
    // milliseconds: the race keeps 61250, while the record holds 61250 / 1000 = 61.25 seconds.
    const BackendProgress progress =
        BackendUtils::CreateBackendProgress(economy, record, 61250, 2, BackendRaceStatus::Quit);
    const BackendRace& race = progress.race;
    // The recording itself takes the ball and the time.
    EXPECT_EQ(record.sphereModel, economy.GetSelectedSphere());
    EXPECT_FLOAT_EQ(record.sphereTopSpeed, GameCommon::GetPhysicalTopSpeed(1.0f));
    EXPECT_FLOAT_EQ(record.sphereHandling, GameCommon::GetPhysicalHandling(1.0f));
    EXPECT_FLOAT_EQ(record.gameTimeInSeconds, 61.25f);

    EXPECT_EQ(race.UserName, "Tester");
    EXPECT_EQ(race.SphereModel, static_cast<int>(economy.GetSelectedSphere()));
    EXPECT_FLOAT_EQ(race.SphereSpeed, record.sphereTopSpeed);
    EXPECT_FLOAT_EQ(race.SphereHandling, record.sphereHandling);
    EXPECT_EQ(race.Time, 61250);
    EXPECT_EQ(race.Respawns, 2);
    EXPECT_EQ(race.RaceStatus, BackendRaceStatus::Quit);
    EXPECT_EQ(race.Track, 0);
    EXPECT_FALSE(race.Id);

    const GameRecord sent(race.RaceData);
    ASSERT_TRUE(sent.isValid);
    EXPECT_EQ(sent.positions.size(), 2u);
    EXPECT_FLOAT_EQ(sent.gameTimeInSeconds, 61.25f);
    EXPECT_EQ(sent.sphereModel, record.sphereModel);
}

}  // namespace
}  // namespace Vessa
