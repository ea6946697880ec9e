// What the hub does to the current level.

#include "engine/render/Camera.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"

namespace Vessa {

void SharedData::SetupCurrentLevelDifficulty() {
    constexpr int lastEasyLevel = 29;
    Level& level = *levelManager->CurrentLevel();
    level.SetDifficulty(level.GetId() > lastEasyLevel ? GetLivesSegment() : 0);
}

void SharedData::SetupCurrentLevelSpecialItems() {
    if (!currentLevel) return Engine::Log::Error("Cannot SetupCurrentLevelSpecialItems: currentLevel is null");
    // TODO(feature): clover leaf, ticket, coin pot, card pack, slot machine and pick-game cards
}

bool SharedData::TryResumeGame() {
    // TODO(feature): no run can be left for a side mode yet
    return false;
}

void SharedData::SetActiveRoadTripLUT(bool state, int lut, float duration, float delay) {
    if (gameplay) roadTripLook.SetActive(Engine::Camera::Main()->Object(), state, lut, duration, delay);
}

}  // namespace Vessa
