#pragma once

#include <string>

#include "engine/device/Http.h"

/// Conversions between the game's values and the backend's.
namespace Vessa::BackendUtils {

int GetBackendLevelID(int levelID);
/// Ids above 999 name the challenge of level id - 1000.
void ConvertBackendLevelID(int backendLevelID, int& levelID, bool& isChallenge);
/// The position as a share of the races, 0..100; -1 when it lies outside them or there are none.
float GetLeaderboardPercent(int position, int raceCount);

Engine::Http::Request PostJson(std::string url, std::string json);
std::string GenerateUniqueID();

// CreateBackendRace and CreateBackendProgress, which need the inventory and the run's recording, are a floor above, in
// progress/recordings/BackendRaceRecords.h.

}  // namespace Vessa::BackendUtils
