/*
 * Suspends the campaign run at a bonus portal and switches the game to the bonus level. The
 * contact handler parks the ball at the portal and goes straight on to the hand-over, which marks
 * the run as preparing, books its time into the run record and adds the point to resume from. Only
 * then is the record cloned into the shared data, so a value meant to survive the bonus level has
 * to be written before the clone. The state change itself waits for the transition screen.
 */
#include "flow/run/RunBonusPortal.h"

#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameBonusPortal.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGame.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/portals/BonusLevelPortal.h"
#include "progress/economy/Economy.h"

namespace Vessa {
namespace {
constexpr float aboveThePortal = 0.5f;  // m
constexpr float handOverFade = 0.3f;    // s
}  // namespace

void RunBonusPortal::Gameplay_OnBonusLevelReached() {
    // The hand-over sets preparing, so a second contact during the fade ends here instead of
    // booking the run twice.
    if (!run.currentLevel || run.gameState == StateGameBase::GameState::preparing) return;
    Level& level = *run.currentLevel;
    if (level.HasBonusLevelPortal()) {
        level.bonusLevelPortal->SetActiveCollider(false);
        // The entry effect gets the place where the ball touched the portal, so it is played
        // before Stop is given the new pose.
        if (RunBall* ball = run.Ball()) level.bonusLevelPortal->PlayEntry(ball->Position());
        const Vector3 position = level.bonusLevelPortal->GetTransform().Position() + Math::up * aboveThePortal;
        if (RunBall* ball = run.Ball()) ball->Stop(true, {position, Math::identity});
    }
    // No portal of this game asks for a ticket, so the hand-over follows at once.
    OnRewardedSuccess_BonusPortalLevel();
}

// Linear search over squared distances, which order the same as real ones and need no root. The
// start seeds it with number 0: with the start at 100 and two spawnpoints at 36, the first of
// those two wins, as the comparison is strict. Without a ball, distances are taken from the world
// origin. The level must exist.
int RunBonusPortal::NearestSpawnpointNumber() const {
    const Level& level = *run.currentLevel;
    const Vector3 ball = run.Ball() ? run.Ball()->Position() : Vector3(0.0f);
    float nearest = Math::SqrLength(ball - level.GetStartSpawnPoint(Space::World).position);
    int number = 0;
    for (const auto& spawnpoint : level.spawnpoints) {
        if (!spawnpoint) continue;
        const float distance = Math::SqrLength(ball - level.TransformOrientedPoint(spawnpoint->spawnPoint).position);
        if (distance < nearest) {
            nearest = distance;
            number = spawnpoint->spawnpointNumber;
        }
    }
    return number;
}

void RunBonusPortal::OnRewardedSuccess_BonusPortalLevel() {
    run.gameState = StateGameBase::GameState::preparing;
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    Economy& economy = run.Wallet();
    const Level& level = *run.currentLevel;
    const int number = NearestSpawnpointNumber();

    record.cleanRun = false;
    // The time is added before the reset clears it: 40000 in the record and 5000 running give
    // 45000.
    record.runTime += economy.GetRunTime();
    economy.ResetRun();
    record.gameModesEntered += 1;
    record.playtimeNet += Math::RoundToInt(run.PlaytimeTimer().GetTime(0));
    run.PlaytimeTimer().StopTimer();

    // Stored in the level's own frame, unlike the world poses used for the distance search.
    record.resumeSpawnpoint =
        number == 0 ? level.GetStartSpawnPoint(Space::Self) : level.GetSpawnpointByNumber(number, Space::Self);
    record.resumeEnvironmentID = EnvironmentSetter::instance().EnvironmentID();
    record.resumeLevelID = level.GetId();
    record.bonusPortalEntered = true;
    shared.resumeGameplayData = record.CreateClone();

    shared.ui->ShowTransitionScreen(handOverFade,
                                    {run,
                                     [&run = run, &shared] {
                                         // The link to the suspended run is written after the
                                         // state change, so it lands in the gameplay data that is
                                         // current by then.
                                         run.LeaveFor<StateGameBonusPortal>();
                                         if (shared.currGameplayData && shared.resumeGameplayData) {
                                             shared.currGameplayData->gameplayID_original =
                                                 shared.resumeGameplayData->gameplayID;
                                         }
                                     }},
                                    false);
}

}  // namespace Vessa
