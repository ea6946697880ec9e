#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Vessa {

struct LeaderboardRow {
    std::string playerName;
    std::int64_t score = 0;
};

/// The platform's games service: who is signed in, and leaderboards. Any of its calls may throw.
class GamesService {
public:
    struct OwnScore {
        std::string error{};  // empty when the board was read
        std::optional<std::int64_t> score{};
    };

    virtual ~GamesService() = default;

    virtual std::string ProviderName() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Engine::Action<bool> onCompleted) = 0;
    virtual std::string GetUserDisplayName() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardID, Engine::Action<bool> onCompleted) = 0;
    virtual void LoadOwnScore(const std::string& boardID, Engine::Action<const OwnScore&> onCompleted) = 0;
    virtual void ShowLeaderboard(const std::string& boardID) = 0;

    /// Raised by a service that has no window of its own, for the game to show these rows, best first.
    Engine::Event<const std::vector<LeaderboardRow>&> OnShowLeaderboard;
};

}  // namespace Vessa
