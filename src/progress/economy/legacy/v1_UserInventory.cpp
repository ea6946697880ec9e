/*
 * Keeps the first inventory as plain data, read and written through the `Describe` methods, with a
 * few rules on top. A ball's energy is stored as a value and the time it was set, and the present
 * energy is worked out from the two on request, so nothing has to tick. Balls lie in a list
 * without gaps: `PlaceSpheres` brings it into slot order, and lookups go by slot index, not by
 * position.
 */
#include "progress/economy/legacy/v1_UserInventory.h"

#include <optional>

#include "engine/core/Log.h"

namespace VessaV1 {
namespace {

float ClampEnergy(float energy, float maximum) {
    // The lower bound is applied last, so a negative maximum gives 0.
    return std::max(std::min(energy, maximum), 0.0f);
}

}  // namespace

void v1_UserLevelData::Describe(Engine::Fields& fields) {
    fields("levelID", levelID)("bestTime", bestTime);
}

float v1_UserLevelData::GetBestTime() const {
    // Times up to this count as unset, so the 0 that fills unused slots cannot win: {0, 42.5,
    // 40.1, 0, 0} gives 40.1.
    constexpr float noTime = 0.0009f;  // s
    float best = 0.0f;
    for (const float time : bestTime) {
        if (time > noTime && (best == 0.0f || time < best)) best = time;
    }
    return best;
}

void v1_VessaSphereData::Describe(Engine::Fields& fields) {
    fields("slotIndex", slotIndex)("model", model);
    fields("levelTopSpeed", levelTopSpeed)("levelHandling", levelHandling)("levelEnergy", levelEnergy);
    fields("charging", charging)("energyUpdateTime", energyUpdateTime)("energyMaxValue", energyMaxValue);
    fields("energyRechargeUnitsPerSecond", energyRechargeUnitsPerSecond)("currentEnergy", currentEnergy);
}

void v1_VessaSphereData::Init(int slot, Vessa::VessaSphereModels sphere, int speedLevel, int handlingLevel,
                              int energyLevel, float energyMaximum, float rechargePerSecond) {
    slotIndex = slot;
    model = sphere;
    levelTopSpeed = speedLevel;
    levelHandling = handlingLevel;
    levelEnergy = energyLevel;
    energyMaxValue = energyMaximum;
    energyRechargeUnitsPerSecond = rechargePerSecond;
    charging = true;
    // Must come after the maximum is set: `SetEnergy` clamps to it, and in a new ball it would
    // still be 0 and leave the ball empty.
    SetEnergy(energyMaximum);
}

void v1_VessaSphereData::SetEnergy(float value) {
    currentEnergy = ClampEnergy(value, energyMaxValue);
    energyUpdateTime = ToStoredTime(Engine::Clock::UtcNow());
}

float v1_VessaSphereData::GetCurrentEnergy() const {
    const auto seconds =
        static_cast<float>((Engine::Clock::UtcNow() - FromStoredTime(energyUpdateTime)).TotalSeconds());
    // With 20 stored, 0.5 a second and 60 s gone the sum is 50, which a maximum of 40 cuts to 40.
    // Nothing is written back.
    return ClampEnergy(currentEnergy + energyRechargeUnitsPerSecond * seconds, energyMaxValue);
}

void v1_VessaSphereData::UpgradeEnergy(float energyMaximum, float rechargePerSecond) {
    energyMaxValue = energyMaximum;
    energyRechargeUnitsPerSecond = rechargePerSecond;
    ++levelEnergy;
}

void v1_UserInventory::Describe(Engine::Fields& fields) {
    fields("playerName", playerName)("xpPoints", xpPoints)("coins", coins)("diamonds", diamonds)("tickets", tickets);
    fields("lastUsedSphereIndex", lastUsedSphereIndex)("xpLevelCheck", xpLevelCheck)("missionData", missionData);
    fields("serializedLevelData", levelData)("serializedVessaSphereData", spheres);
    fields("path", path)("filename", filename);
}

void v1_UserInventory::UnlockLevel(int id) {
    if (!Vessa::FindLevel(levelData, id)) {
        levelData.push_back(CreateUserLevelData(id));
    }
}

v1_VessaSphereData* v1_UserInventory::SphereInSlot(int slot) {
    const auto found = std::ranges::find(spheres, slot, &v1_VessaSphereData::slotIndex);
    // Points into `spheres`, so it holds only until that list is rebuilt or grows.
    return found == spheres.end() ? nullptr : &*found;
}

void v1_UserInventory::PlaceSpheres() {
    std::vector<std::optional<v1_VessaSphereData>> slots(sphereSlotCount);
    for (v1_VessaSphereData& sphere : spheres) {
        // Balls read for slots 3, 0, 3 and 7 leave the one of slot 0, then the second one of slot
        // 3.
        if (sphere.slotIndex >= 0 && sphere.slotIndex < sphereSlotCount) slots[sphere.slotIndex] = sphere;
    }
    spheres.clear();
    for (const auto& slot : slots) {
        if (slot) spheres.push_back(*slot);
    }
}

void v1_UserInventory::TemporarySetDefault() {
    diamonds = 500;
    xpPoints = 1400;
    coins = 2000;
    // Matches no slot, as the defaults own no ball.
    lastUsedSphereIndex = -1;
    spheres.clear();
    levelData = GetDummyUserLevelData();
}

void v1_UserInventory::CreateDefaultJson() {
    // Changes this object too. Fields that the defaults don't set, such as the name and the
    // tickets, are written as they stand.
    TemporarySetDefault();
    Vessa::JsonSettingsManager::Write(filename, *this, path);
}

void v1_UserInventory::DebugLogLevelData() const {
    std::string text = "LevelData: ";
    for (const v1_UserLevelData& level : levelData) {
        text += fmt::format("\n\tLevelID: {}\n\t\tBest: {}", level.levelID, level.GetBestTime());
    }
    Engine::Log::Info("{}\n", text);
}

}  // namespace VessaV1
