/*
 * Runs whole finish sequences in a loaded game while a pro mission is current, then compares the
 * purse, the mission and the analytics log. A race finish is diverted to the mission screen, where
 * the claim completes the mission without paying coins. The super bonus finish keeps its own
 * screen, pays, and leaves the mission uncompleted. Both mediators end by calling back, which the
 * shared counter records.
 */
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "flow/finish/MediatorGameFinishMode.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/support/LoadedGameTest.h"
#include "progress/economy/Economy.h"
#include "progress/missions/Mission.h"

namespace Vessa {
namespace {

/// A mode's run that ends while a pro mission is current.
class ModeFinishMissionTest : public LoadedGameTest {
protected:
    /// The coins that the last "collect" event reports, or -1 when there is none.
    [[nodiscard]] int CollectedCoins() const {
        int coins = -1;
        const std::string events = ReadDataFile("analytics.jsonl");
        for (const std::string_view line : Engine::Split(events, '\n')) {
            if (line.empty()) continue;
            const Engine::Json event = Engine::Json::Parse(line);
            // Later events overwrite earlier ones, so the last one wins; -1 stays distinct from an
            // event that reports 0 coins.
            if (event["event"].AsString() == "collect") coins = event["params"]["hc"].AsInt();
        }
        return coins;
    }

    int continued = 0;
};

TEST_F(ModeFinishMissionTest, ASkippedRaceMissionDecidesNoRewardAndReportsNoCoins) {
    Play(3);
    const auto mission = Mission::Create(MissionType::WinRace, 1.0f);
    shared.currentProMission = *mission;
    SharedGameplayData& record = *shared.currGameplayData;
    // Set to zero so that an amount written here by the finish would show.
    record.runCollectedPhysicalCoins = 0;
    const int coins = shared.economy->GetCoins();

    MediatorGameFinishRL::Create(shared, 5, {*this, [this] { ++continued; }});
    ASSERT_TRUE(RunUntil([&] { return shared.ui->screenFinishMission->isVisible; }, 5.0f));
    // A fifth place would have earned 200; on the mission's road nothing is decided or written.
    EXPECT_EQ(record.runCollectedPhysicalCoins, 0);
    shared.ui->screenFinishMission->OnButtonClaim();
    ASSERT_TRUE(RunUntil([&] { return continued == 1; }, 3.0f));
    EXPECT_TRUE(mission->IsCompleted());
    EXPECT_EQ(shared.economy->GetCoins(), coins);
    EXPECT_EQ(CollectedCoins(), 0);
    // Cleared while the local mission still exists, since the shared data belongs to the fixture
    // and outlives this body.
    shared.currentProMission = nullptr;
}

TEST_F(ModeFinishMissionTest, TheSuperBonusLevelPaysItsOwnFinishWhateverMissionIsCurrent) {
    Play(3);
    const auto mission = Mission::Create(MissionType::WinRace, 1.0f);
    shared.currentProMission = *mission;
    shared.currGameplayData->runCollectedPhysicalCoins = 12;
    const int coins = shared.economy->GetCoins();

    MediatorGameFinishSBL::Create(shared, {*this, [this] { ++continued; }});
    ASSERT_TRUE(RunUntil([&] { return shared.ui->screenFinishSBL->isVisible; }, 5.0f));
    EXPECT_FALSE(shared.ui->screenFinishMission->isVisible);
    // No button is pressed here: the finish goes on by itself, and the 12 collected coins come out
    // as 120.
    ASSERT_TRUE(RunUntil([&] { return continued == 1; }, 5.0f));
    EXPECT_EQ(shared.economy->GetCoins(), coins + 120);
    EXPECT_FALSE(mission->IsCompleted());
    shared.currentProMission = nullptr;
}

}  // namespace
}  // namespace Vessa
