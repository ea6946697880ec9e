#pragma once

#include <string>
#include <string_view>

namespace Vessa::BackendConfig {

/// Where the backend's operations live below its address. The address itself is `ServiceSettings::backendAddress`,
/// which ships empty: then every call ends with an error at once.
constexpr std::string_view basePath = "/Telvane.VessaBackend/";

constexpr std::string_view urlGetTime = "api/gettime";
constexpr std::string_view urlSaveInventory = "api/saveinventory";
constexpr std::string_view urlSaveProgress = "api/saveprogress";
constexpr std::string_view urlCheckConflict = "api/checkconflict";
constexpr std::string_view urlSolveConflict = "api/solveconflict";
constexpr std::string_view urlSaveRace = "api/saverace";
constexpr std::string_view urlGetRace = "api/getrace";
constexpr std::string_view urlGetLeaderboard = "api/getleaderboard";
constexpr std::string_view urlGetLeaderboardChallenge = "api/getleaderboardchallenge";
constexpr std::string_view urlGetFastestRace = "api/getfastestrace";

/// The address with the base path, or empty while no address is set.
std::string UrlBase();

}  // namespace Vessa::BackendConfig
