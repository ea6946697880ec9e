// What the hub does to the current level.

#include "engine/render/Camera.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/machines/SlotMachine.h"
#include "gameplay/pickups/CloverLeaf.h"
#include "gameplay/pickups/Collectable.h"
#include "gameplay/pickups/CollectableKey.h"
#include "gameplay/pickups/CollectableStar.h"
#include "gameplay/sound/SoundController.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/worlds/WorldsCollectionManager.h"

namespace Vessa {

// Levels up to 29 get difficulty 0; later ones get GetLivesSegment's number, 0 to 2, so a player
// who finishes with more lives gets the higher one. Level 29 gives 0 whatever the lives; level 30
// after a finish with 5 lives gives 2. The level manager must have a current level, since its
// result is dereferenced at once.
void SharedData::SetupCurrentLevelDifficulty() {
    constexpr int lastEasyLevel = 29;
    Level& level = *levelManager->CurrentLevel();
    level.SetDifficulty(level.GetId() > lastEasyLevel ? GetLivesSegment() : 0);
}

// Decides which extras the current level offers, from the player's progress, the time since each
// was last collected and the level mark kept for it. Two level numbers are in play: `id` is the
// level being set up, `lastLevel` the furthest one unlocked, and they differ when an older level
// is played again.
void SharedData::SetupCurrentLevelSpecialItems() {
    if (!currentLevel) return Engine::Log::Error("Cannot SetupCurrentLevelSpecialItems: currentLevel is null");
    constexpr int firstCloverLevel = 5;
    constexpr int fullClover = 4;
    const Engine::TimeSpan coinPotPause{Engine::TimeSpan::ticksPerDay};
    const Engine::TimeSpan slotMachinePause{Engine::TimeSpan::ticksPerDay};
    const Engine::TimeSpan pickGamePause{Engine::TimeSpan::ticksPerHour};
    Level& level = *currentLevel;
    const int lastLevel = economy->GetLastUnlockedLevel();
    const int id = level.GetId();
    // Without a gameplay, a camera operator or a camera this stays null, and the items below are
    // then handed a null look-at target.
    const Engine::Ref<Engine::Camera> camera =
        gameplay && gameplay->GetCameraOperator() ? gameplay->GetCameraOperator()->theCamera : nullptr;
    const Engine::Ref<Engine::Transform> lookAt = camera ? &camera->GetTransform() : nullptr;

    // A full clover has four leaves, so a player with four is offered no more. A mark that was
    // never stored reads -1: with level 5 unlocked, 3 leaves and no mark, the leaf appears.
    level.SetActiveCloverLeaf(lastLevel >= firstCloverLevel && economy->GetCloverLeaves() < fullClover &&
                              StoredMarks::cloverLeafLevel.Get() != id);
    // Asked for after the switch above, so that the answer reflects it; there may be no active
    // leaf at all.
    if (const auto leaf = level.GetActiveCloverLeaf()) leaf->SetLookAt(lookAt);
    // The mark is compared with the last unlocked level, not with this one, so one ticket taken
    // holds back the next until a further level is unlocked.
    level.SetActiveRVTicket(EconomySettings::isActiveRVTickets && StoredMarks::rvTicketLevel.Get() != lastLevel);
    level.SetActiveCoinPot(economy->GetTimeSinceLastCollectedCoinPot() > coinPotPause);
    // Switched on only: a pack picked up stays taken until the level is made again.
    if (worldsManager->IsPrizeAvailable() && EconomySettings::IsBonusLevel(lastLevel) &&
        StoredMarks::worldsPackLevel.Get() != lastLevel) {
        level.SetActiveWorldsCardsPack(true);
    }
    // The pause must be exceeded, not just reached: exactly one day is still too early. Level 1 is
    // left out by `id > 1`.
    level.SetActiveSlotMachines(economy->GetTimeSinceLastCollectedSlotMachine() > slotMachinePause &&
                                StoredMarks::slotMachineLevel.Get() != id && id > 1);
    if (const auto machine = level.GetActiveSlotMachine()) machine->SetLookAt(lookAt);
    level.SetActivePickGameCards(
        economy->GetTimeSinceLastCollectedPickGame() > pickGamePause && StoredMarks::pickGameCardsLevel.Get() != id,
        lookAt);
}

namespace {

constexpr float cameraBackOnResume = 5.0f;  // m

bool Holds(const std::vector<int64_t>& ids, int64_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Where the ball goes on: the pose kept at the hand-over, else the last checkpoint reached, else the start.
OrientedPoint ResumePose(const Level& level, const SharedGameplayData& resume) {
    // Spawnpoint numbers count from 1. The record's default of 0 falls outside the range and so
    // leads to the start.
    constexpr int lastCheckpoint = 99;
    // The kept pose is relative to the level and has to be transformed, while the two fallbacks
    // below are asked for in world space directly.
    if (!resume.resumeSpawnpoint.IsNone()) return level.TransformOrientedPoint(resume.resumeSpawnpoint);
    const int number = resume.resumeSpawnpointNumber;
    if (number >= 1 && number <= lastCheckpoint) return level.GetSpawnpointByNumber(number, Space::World);
    return level.GetStartSpawnPoint(Space::World);
}

}  // namespace

// Puts the current level back to the state kept in the resume record. The checks come before any
// change, so a false result leaves the level as it was: the record must exist and name the level
// that is current now.
bool SharedData::TryResumeGame() {
    if (!resumeGameplayData || !levelManager) return false;
    const Engine::Ref<Level> level = levelManager->CurrentLevel();
    if (!level || resumeGameplayData->resumeLevelID != level->GetId()) return false;
    SharedGameplayData& resume = *resumeGameplayData;
    currentLevel = level;
    // The reset goes first; the recorded pickups and checkpoints are then laid over a level in its
    // reset state.
    levelManager->ResetLevels(false);
    // Matches by unique id, and an id in the record with no counterpart in the level is simply
    // passed over. Keys and stars follow the same way from their own lists.
    for (const auto& collectable : level->currentCollectables) {
        if (collectable && Holds(resume.resumeCollectables, collectable->uniqueID)) collectable->Collect(true);
    }
    for (const auto& key : level->currentCollectableKeys) {
        if (key && Holds(resume.resumeKeys, key->uniqueID)) key->Collect(true);
    }
    for (const auto& star : level->currentCollectableStars) {
        if (star && Holds(resume.resumeStars, star->uniqueID)) star->Collect(true);
    }
    for (const int number : resume.resumeActivatedSpawnpoints) {
        level->SetSpawnpointActivated(number, true);
        // Each pass overwrites the number, so the last entry wins: {1, 2, 4} leaves 4. An empty
        // list keeps the number already in the record. ResumePose reads it further down, so this
        // loop has to come before it.
        resume.resumeSpawnpointNumber = number;
    }
    levelManager->StartLevels();
    if (soundController) soundController->OnSphereStopMoving();
    // The level alone counts as resumed; what follows places the ball and the camera.
    if (!gameplay) return true;
    gameplay->Deactivate();
    gameplay->SetInteractable(false);
    // The pose is set ahead of Respawn, which is given only the camera's distance.
    gameplay->SetSpawnPoint(ResumePose(*level, resume));
    if (const auto controller = gameplay->GetVisualSphereGameController()) controller->StopAnimations();
    gameplay->Respawn(cameraBackOnResume);
    gameplay->EnableCamera(true, gameplay->GetVessaTarget());
    gameplay->SetCameraMode(CameraMode::menu);
    gameplay->ActivateCamera(true);
    return true;
}

// Does nothing without a gameplay; otherwise the look is applied to the object of the main camera.
void SharedData::SetActiveRoadTripLUT(bool state, int lut, float duration, float delay) {
    if (gameplay) roadTripLook.SetActive(Engine::Camera::Main()->Object(), state, lut, duration, delay);
}

}  // namespace Vessa
