/*
 * Small stateless helpers that translate level numbers, work out leaderboard percentages and
 * prepare JSON posts.
 */
#include "services/backend/BackendUtils.h"

#include "foundation/util/Utils.h"

namespace Vessa::BackendUtils {
namespace {

constexpr int firstChallengeID = 1000;

}  // namespace

int GetBackendLevelID(int levelID) {
    return levelID;
}

// Splits one number into level and kind: 1005 gives level 5 as a challenge, 7 stays level 7.
void ConvertBackendLevelID(int backendLevelID, int& levelID, bool& isChallenge) {
    isChallenge = backendLevelID >= firstChallengeID;
    levelID = isChallenge ? backendLevelID - firstChallengeID : backendLevelID;
}

// Position 1 of 4 gives 25, position 0 gives 0; -1 marks a position out of range or an empty
// board.
float GetLeaderboardPercent(int position, int raceCount) {
    if (position > raceCount || position < 0 || raceCount < 1) return -1.0f;
    return static_cast<float>(position) / static_cast<float>(raceCount) * 100.0f;
}

Engine::Http::Request PostJson(std::string url, std::string json) {
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(json)};
}

std::string GenerateUniqueID() {
    return TelvaneX::Utils::GenerateUniqueID();
}

}  // namespace Vessa::BackendUtils
