#include "flow/hub/DebugFlags.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "flow/races/MediatorUploadGameRecord.h"
#include "progress/recordings/GameRecord.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class UploadGameRecordTest : public EngineTest {
protected:
    UploadGameRecordTest() { shared.mediatorManager = MediatorManager::Create(); }
    ~UploadGameRecordTest() override { DebugFlags::checkpointsMovedBall = false; }

    /// Whether the upload took the run: a refused one reports -1 at once.
    bool Upload(int runTime, BackendRaceStatus status) {
        std::optional<std::int64_t> reported;
        const auto mediator = MediatorUploadGameRecord::Create(shared, record, runTime, 0, status,
                                                               {*this, [&](std::int64_t id) { reported = id; }});
        const bool accepted = mediator->IsAlive();
        EXPECT_EQ(reported.has_value(), !accepted);
        EXPECT_EQ(reported.value_or(-1), -1);
        if (accepted) mediator->DestroyMediator();
        return accepted;
    }

    SharedData shared;
    GameRecord record;
};

TEST_F(UploadGameRecordTest, RefusesCheatedRepeatedFloodingAndOverlongRuns) {
    // Right after the start a run that was not finished counts as flooding.
    EXPECT_FALSE(Upload(1000, BackendRaceStatus::Quit));
    RunSeconds(2.0f);
    // The first upload of a start is never a repeat; ten minutes exactly is not too long.
    EXPECT_TRUE(Upload(600000, BackendRaceStatus::Quit));
    EXPECT_FALSE(Upload(600001, BackendRaceStatus::Finished));
    RunSeconds(2.0f);
    EXPECT_FALSE(Upload(600000, BackendRaceStatus::Quit)) << "the same run again";
    EXPECT_TRUE(Upload(600000, BackendRaceStatus::Finished)) << "a finished race is never a repeat";
    EXPECT_FALSE(Upload(30000, BackendRaceStatus::AppQuit)) << "within 1.5 s of the last";
    RunSeconds(2.0f);
    EXPECT_TRUE(Upload(30000, BackendRaceStatus::AppQuit));

    DebugFlags::checkpointsMovedBall = true;
    EXPECT_FALSE(Upload(1000, BackendRaceStatus::Finished));
}

}  // namespace
