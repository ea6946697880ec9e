/*
 * Describes the mission records of the first inventory format, each derived record adding its
 * fields to those of its base. Unlock times are kept as marked tick counts and turned back into a
 * DateTime whenever a timed mission is asked how long it stays locked.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "progress/economy/CollectableGroups.h"
#include "services/backend/BackendRecords.h"  // MissionTypes_old, which stored races still name

namespace VessaV1 {

/// The first version stored a time as its ticks with this bit set, to mark it as UTC.
inline constexpr int64_t utcMark = int64_t{1} << 62;

inline int64_t ToStoredTime(Engine::DateTime time) {
    return time.ticks | utcMark;
}

inline Engine::DateTime FromStoredTime(int64_t stored) {
    // The mask keeps bits 0 to 61, so the mark drops out: ticks of 5 are stored as 2^62 + 5 and
    // come back as 5. A count below 2^62 that lacks the mark comes back unchanged.
    return Engine::DateTime{stored & (utcMark - 1)};
}

struct v1_Mission {
    void Describe(Engine::Fields& fields) { fields("type", type)("levelID", levelID); }

    Vessa::MissionTypes_old type = Vessa::MissionTypes_old::NoMission;
    int levelID = 0;
};

struct v1_TimedMission : v1_Mission {
    void Describe(Engine::Fields& fields) {
        // Describe is not virtual and hides the base's version, so without this call the type and
        // levelID would be neither read nor written.
        v1_Mission::Describe(fields);
        fields("unlockTime", unlockTime)("helpPresented", helpPresented);
    }

    Engine::DateTime GetUnlockDateTime() const { return FromStoredTime(unlockTime); }
    double GetRemainingSeconds() const { return (GetUnlockDateTime() - Engine::Clock::UtcNow()).TotalSeconds(); }
    // The exact moment of unlocking already counts as unlocked. So does an unlockTime of 0, since
    // the clock is long past tick 0.
    bool IsUnlocked() const { return GetRemainingSeconds() <= 0.0; }

    int64_t unlockTime = 0;
    bool helpPresented = false;
};

struct v1_CoinMission : v1_TimedMission {
    void Describe(Engine::Fields& fields) {
        v1_TimedMission::Describe(fields);
        fields("collectableGroup", collectableGroup);
    }

    Vessa::CollectableGroups collectableGroup = Vessa::CollectableGroups::Group0;
    // Left out of Describe, so it is not stored with the mission.
    int totalCollectableValue = 0;
};

using v1_EnergyMission = v1_CoinMission;

struct v1_KeyMission : v1_Mission {
    void Describe(Engine::Fields& fields) {
        v1_Mission::Describe(fields);
        fields("keyLevelID", keyLevelID)("keyDifficulty", keyDifficulty);
    }

    int keyLevelID = 0;
    int keyDifficulty = 0;
};

/// The three missions of the first inventory format.
struct v1_MissionData {
    void Describe(Engine::Fields& fields) {
        fields("energyMission", energyMission)("coinMission", coinMission)("keyMission", keyMission);
    }

    v1_EnergyMission energyMission;
    v1_CoinMission coinMission;
    v1_KeyMission keyMission;
};

}  // namespace VessaV1
