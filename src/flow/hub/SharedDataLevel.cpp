// What the hub does to the current level.

#include "engine/render/Camera.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/level/CloverLeaf.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/SlotMachine.h"
#include "progress/economy/Economy.h"

namespace Vessa {

void SharedData::SetupCurrentLevelDifficulty() {
    constexpr int lastEasyLevel = 29;
    Level& level = *levelManager->CurrentLevel();
    level.SetDifficulty(level.GetId() > lastEasyLevel ? GetLivesSegment() : 0);
}

void SharedData::SetupCurrentLevelSpecialItems() {
    if (!currentLevel) return Engine::Log::Error("Cannot SetupCurrentLevelSpecialItems: currentLevel is null");
    constexpr int firstCloverLevel = 5;
    constexpr int fullClover = 4;
    const Engine::TimeSpan coinPotPause{Engine::TimeSpan::ticksPerDay};
    const Engine::TimeSpan slotMachinePause{Engine::TimeSpan::ticksPerDay};
    Level& level = *currentLevel;
    const int lastLevel = economy->GetLastUnlockedLevel();
    const int id = level.GetId();
    const Engine::Ref<Engine::Camera> camera =
        gameplay && gameplay->GetCameraOperator() ? gameplay->GetCameraOperator()->theCamera : nullptr;
    const Engine::Ref<Engine::Transform> lookAt = camera ? &camera->GetTransform() : nullptr;

    level.SetActiveCloverLeaf(lastLevel >= firstCloverLevel && economy->GetCloverLeaves() < fullClover &&
                              StoredMarks::cloverLeafLevel.Get() != id);
    if (const auto leaf = level.GetActiveCloverLeaf()) leaf->SetLookAt(lookAt);
    // TODO(feature): the skip ticket on the road, once it has its course object
    level.SetActiveCoinPot(economy->GetTimeSinceLastCollectedCoinPot() > coinPotPause);
    // TODO(feature): the worlds collection's card pack, once the collection offers prizes
    level.SetActiveSlotMachines(economy->GetTimeSinceLastCollectedSlotMachine() > slotMachinePause &&
                                StoredMarks::slotMachineLevel.Get() != id && id > 1);
    if (const auto machine = level.GetActiveSlotMachine()) machine->SetLookAt(lookAt);
    // TODO(feature): the pick-game cards stay hidden until there are game modes to pick
}

bool SharedData::TryResumeGame() {
    // TODO(feature): no run can be left for a side mode yet
    return false;
}

void SharedData::SetActiveRoadTripLUT(bool state, int lut, float duration, float delay) {
    if (gameplay) roadTripLook.SetActive(Engine::Camera::Main()->Object(), state, lut, duration, delay);
}

}  // namespace Vessa
