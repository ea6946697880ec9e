#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "progress/economy/CountUp.h"
#include "progress/economy/LevelResult.h"

namespace Vessa {

/// The list of unlocked levels with their results, which inventory versions 2 to 5 have in common.
template <class Entry = LevelResult>
struct LevelBook {
    /// Adds an entry without a result, unless the level has one.
    void UnlockLevel(int id, int version) {
        if (!FindLevel(levelData, id)) levelData.emplace_back(id, version);
    }

    /// Stores a run, unless the level is locked or was run faster in this same version.
    bool SetBestTime(int id, int version, int time, int stars) {
        Entry* level = FindLevel(levelData, id);
        if (!level || (level->levelVersion == version && level->bestTime != 0 && level->bestTime < time)) return false;
        *level = Entry(id, version);
        level->bestTime = time;
        level->stars = stars;
        return true;
    }

    void ResetLevelVersion(int id) {
        if (Entry* level = FindLevel(levelData, id)) *level = Entry(id, 0);
    }

    void MarkStarsAsInvalid(int id) {
        if (Entry* level = FindLevel(levelData, id); level && level->IsValidStars()) {
            level->stars -= LevelResult::invalidStarsOffset;
        }
    }

    void UpdateStars(int id, int stars) {
        if (Entry* level = FindLevel(levelData, id)) level->stars = stars;
    }

    /// Takes over the results of an older book, keeping the levels that only this one has.
    template <class OlderEntry>
    void CopyLevelsFrom(const LevelBook<OlderEntry>& older) {
        for (const LevelResult& result : older.levelData) {
            UnlockLevel(result.levelID, result.levelVersion);
            static_cast<LevelResult&>(*FindLevel(levelData, result.levelID)) = result;
        }
    }

    int GetLevelsCount() const { return static_cast<int>(levelData.size()); }

    int GetHighestUnlockedLevelID() const {
        int highest = 0;
        for (const Entry& level : levelData) {
            highest = std::max(highest, level.levelID);
        }
        return highest;
    }

    int GetTotalNumberOfStars() const {
        int total = 0;
        for (const Entry& level : levelData) {
            total = SaturatedSum(total, level.GetStars());
        }
        return total;
    }

    void DebugLogLevelData() const {
        std::string text = "LevelData: ";
        for (const Entry& level : levelData) {
            text += fmt::format("\n\tLevelID: {}\n\t\tVersion: {}\n\t\tBest: {}\n\t\tStars: {}", level.levelID,
                                level.levelVersion, level.bestTime, level.stars);
        }
        Engine::Log::Info("{}\n", text);
    }

    std::vector<Entry> levelData;  // stored as "serializedLevelData"
};

/// What versions 2 to 4 hold besides their levels.
template <class Entry = LevelResult>
struct SlotInventory : LevelBook<Entry> {
    void Describe(Engine::Fields& fields) {
        fields("playerName", playerName)("lastUsedSphereIndex", lastUsedSphereIndex)("spheresCount", spheresCount);
        fields("serializedLevelData", this->levelData);
    }

    template <class OlderEntry>
    void CopyFrom(const SlotInventory<OlderEntry>& older) {
        playerName = older.playerName;
        lastUsedSphereIndex = older.lastUsedSphereIndex;
        spheresCount = older.spheresCount;
        this->CopyLevelsFrom(older);
    }

    std::string playerName;
    int lastUsedSphereIndex = 0;
    int spheresCount = 0;
};

}  // namespace Vessa
