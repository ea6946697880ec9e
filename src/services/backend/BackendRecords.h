#pragma once

// The records that travel to and from the game's backend. Their members are the wire format: compact JSON in the order
// listed, enumerations as numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Vessa {

enum class LoginStatus { Error = 0, OK = 1, Conflict = 2 };
enum class OperationStatus : std::uint8_t { NoData = 0, OK = 1, UserDataOnly = 2 };
enum class LoginConflictType { None = 0, Update = 1, DeviceChange = 2, UserChange = 3 };
enum class BackendRaceStatus { Finished = 0, Quit = 1, AppQuit = 2, FinishedFail = 3 };
// The backend's words for a race against another player's recording; no record of this client carries them.
enum class BackendPVPResult { Unknown = 0, Won = 1, Lost = 2 };
enum class BackendPVPStatus { Pending = 0, Completed = 1, Playing = 2 };

/// The kinds of run that a stored race names.
enum class MissionTypes_old {
    watchRace = -3,
    watchRecording = -2,
    unknown = -1,
    NoMission = 0,
    FinishLevel_old = 1,
    CollectKey_old = 2,
    CollectCoins_old = 3,
    CollectEnergy_old = 4,
    PVP_old = 5,
    PVPChallenge_old = 6,
    Finish = 7,
    Record = 8,
    Star = 9,
    PVPChallenge = 10,
};

/// The user as the backend knows it; every request carries it and every answer brings it back.
struct BackendLoginData {
    std::string GameCenterId;
    std::string GUID;
    std::string InstallID;
    std::string PlayerName;
    std::string AppVersion;
    int Segment = 0;

    void Describe(Engine::Fields& fields) {
        fields("GameCenterId", GameCenterId)("GUID", GUID)("InstallID", InstallID)("PlayerName", PlayerName);
        fields("AppVersion", AppVersion)("Segment", Segment);
    }
};

/// One recorded run of one version of a level, with the ball that ran it.
struct BackendRace {
    std::optional<std::int64_t> Id;  // none until the server gave one
    std::string UserName;
    int Track = 0;
    int TrackVersion = 0;
    MissionTypes_old RaceType = MissionTypes_old::NoMission;
    unsigned SphereTier = 0;
    int SphereModel = 0;
    float SphereSpeed = 0;
    float SphereHandling = 0;
    float SphereEnergyCore = 0;
    int Time = 0;  // ms
    int Respawns = 0;
    BackendRaceStatus RaceStatus = BackendRaceStatus::Finished;
    std::string RaceData;

    void Describe(Engine::Fields& fields) {
        fields("Id", Id)("UserName", UserName)("Track", Track)("TrackVersion", TrackVersion)("RaceType", RaceType);
        fields("SphereTier", SphereTier)("SphereModel", SphereModel)("SphereSpeed", SphereSpeed);
        fields("SphereHandling", SphereHandling)("SphereEnergyCore", SphereEnergyCore)("Time", Time);
        fields("Respawns", Respawns)("RaceStatus", RaceStatus)("RaceData", RaceData);
    }
};

struct LeaderboardEntry {
    int Position = 0;
    int Time = 0;  // ms
    std::string PlayerName;
    std::int64_t RaceId = 0;

    void Describe(Engine::Fields& fields) {
        fields("Position", Position)("Time", Time)("PlayerName", PlayerName)("RaceId", RaceId);
    }
};

/// A race with the inventory as it stood after it: what the progress queue keeps in each of its files.
struct BackendProgress {
    BackendRace race;
    std::string userInventory;

    void Describe(Engine::Fields& fields) { fields("race", race)("userInventory", userInventory); }
};

// What the operations send besides the user.

struct RequestSaveInventoryData {
    std::string Inventory;
    void Describe(Engine::Fields& fields) { fields("Inventory", Inventory); }
};

struct RequestSaveProgressData {
    BackendRace Race;
    std::string Inventory;
    void Describe(Engine::Fields& fields) { fields("Race", Race)("Inventory", Inventory); }
};

struct RequestSolveConflictData {
    LoginConflictType ConflictType = LoginConflictType::None;
    bool KeepDevice = false;
    void Describe(Engine::Fields& fields) { fields("ConflictType", ConflictType)("KeepDevice", KeepDevice); }
};

struct RequestGetRaceData {
    std::int64_t RaceId = 0;
    void Describe(Engine::Fields& fields) { fields("RaceId", RaceId); }
};

struct RequestSaveRaceData {
    BackendRace Race;
    void Describe(Engine::Fields& fields) { fields("Race", Race); }
};

struct RequestGetFastestRaceData {
    int Track = 0;
    int TrackVersion = 0;
    void Describe(Engine::Fields& fields) { fields("Track", Track)("TrackVersion", TrackVersion); }
};

struct RequestGetLeaderboardData {
    int Track = 0;
    int TrackVersion = 0;
    int PositionAsPercent = 0;
    void Describe(Engine::Fields& fields) {
        fields("Track", Track)("TrackVersion", TrackVersion)("PositionAsPercent", PositionAsPercent);
    }
};

struct RequestGetLeaderboardChallengeData {
    int Track = 0;
    int TrackVersion = 0;
    float PositionAsPercent = 0;
    void Describe(Engine::Fields& fields) {
        fields("Track", Track)("TrackVersion", TrackVersion)("PositionAsPercent", PositionAsPercent);
    }
};

// What the operations answer besides the user.

struct ResponseContentGetTimeData {
    std::int64_t Ticks = 0;
    void Describe(Engine::Fields& fields) { fields("Ticks", Ticks); }
};

struct ResponseContentSaveProgressData {
    bool Success = false;
    void Describe(Engine::Fields& fields) { fields("Success", Success); }
};

struct ResponseContentCheckConflictData {
    LoginConflictType ConflictType = LoginConflictType::None;
    std::string GUID;
    std::string Inventory;
    void Describe(Engine::Fields& fields) {
        fields("ConflictType", ConflictType)("GUID", GUID)("Inventory", Inventory);
    }
};

struct ResponseContentGetRaceData {
    BackendRace Race;
    void Describe(Engine::Fields& fields) { fields("Race", Race); }
};

struct ResponseContentSaveRaceData {
    std::int64_t RaceId = 0;
    void Describe(Engine::Fields& fields) { fields("RaceId", RaceId); }
};

struct ResponseContentGetFastestRaceData {
    BackendRace Race;
    void Describe(Engine::Fields& fields) { fields("Race", Race); }
};

struct ResponseContentGetLeaderboardData {
    int Track = 0;
    int TrackVersion = 0;
    int PositionAsPercent = 0;
    int RaceCount = 0;
    int UserPosition = 0;
    int UserTime = 0;
    std::int64_t UserRaceId = 0;
    std::vector<LeaderboardEntry> Races;
    void Describe(Engine::Fields& fields) {
        fields("Track", Track)("TrackVersion", TrackVersion)("PositionAsPercent", PositionAsPercent);
        fields("RaceCount", RaceCount)("UserPosition", UserPosition)("UserTime", UserTime)("UserRaceId", UserRaceId);
        fields("Races", Races);
    }
};

struct ResponseContentGetLeaderboardChallengeData {
    BackendRace Race;
    void Describe(Engine::Fields& fields) { fields("Race", Race); }
};

}  // namespace Vessa

template <>
struct Engine::EnumRange<Vessa::MissionTypes_old> {
    static constexpr int min = -3;
    static constexpr int max = 10;
};
