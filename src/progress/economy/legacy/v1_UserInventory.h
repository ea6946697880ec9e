#pragma once

#include "foundation/game/VessaSphereModels.h"
#include "progress/economy/LevelResult.h"
#include "progress/economy/legacy/PlainInventory.h"
#include "progress/economy/legacy/v1_MissionData.h"

namespace VessaV1 {

inline constexpr int sphereSlotCount = 5;

struct v1_UserLevelData {
    void Describe(Engine::Fields& fields);
    /// The best over all slots; 0 for none.
    float GetBestTime() const;

    int levelID = -1;
    std::vector<float> bestTime = std::vector(sphereSlotCount, 0.0f);  // s, by ball slot
};

/// A ball in a slot, with its upgrades and an energy that recharges.
struct v1_VessaSphereData {
    void Describe(Engine::Fields& fields);
    void Init(int slot, Vessa::VessaSphereModels sphere, int speedLevel, int handlingLevel, int energyLevel,
              float energyMaximum, float rechargePerSecond);
    void SetEnergy(float value);
    float GetCurrentEnergy() const;
    void UpgradeTopSpeed() { ++levelTopSpeed; }
    void UpgradeHandling() { ++levelHandling; }
    void UpgradeEnergy(float energyMaximum, float rechargePerSecond);

    int slotIndex = -1;
    Vessa::VessaSphereModels model = Vessa::VessaSphereModels::none;
    int levelTopSpeed = 0;
    int levelHandling = 0;
    int levelEnergy = 0;
    bool charging = false;
    int64_t energyUpdateTime = 0;
    float energyMaxValue = 0.0f;
    float energyRechargeUnitsPerSecond = 0.0f;
    float currentEnergy = 0.0f;
};

/// The first format of the inventory, from a design with experience, diamonds and energy. Only the name carries over.
struct v1_UserInventory : Vessa::PlainInventory<v1_UserInventory> {
    static constexpr std::string_view default_filename = "v1/UserInventory";
    static constexpr int storedIndent = -1;  // compact, as the game wrote it on a device
    static constexpr int editorIndent = 4;
    static constexpr int xpLevel = 0;

    static v1_UserLevelData CreateUserLevelData(int id) { return {.levelID = id}; }
    static std::vector<v1_UserLevelData> GetDummyUserLevelData() { return {CreateUserLevelData(1)}; }

    void Describe(Engine::Fields& fields);
    void UnlockLevel(int id);
    /// Null for an empty slot.
    v1_VessaSphereData* SphereInSlot(int slot);
    /// Puts the balls read in their slots, in slot order: one a slot, the last read for it; none outside the slots.
    void PlaceSpheres();
    void TemporarySetDefault();
    /// Writes the defaults file, for the settings editors.
    void CreateDefaultJson();
    void DebugLogLevelData() const;

    std::string playerName;
    int xpPoints = 0;
    int coins = 0;
    int diamonds = 0;
    int tickets = 0;
    int lastUsedSphereIndex = 0;
    int xpLevelCheck = 0;
    v1_MissionData missionData;
    std::vector<v1_UserLevelData> levelData;
    std::vector<v1_VessaSphereData> spheres;  // the occupied slots, in slot order
};

}  // namespace VessaV1
