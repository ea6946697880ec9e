/*
 * Joins two interfaces in one object, so a sign-in asked for through either runs the same routine
 * and raises the same event.
 */
#pragma once

#include <map>

#include "engine/core/Routine.h"
#include "services/DataFile.h"
#include "services/account/AccountSdk.h"
#include "services/account/GamesService.h"

namespace Engine {
class Fields;
}

namespace Vessa {

/// An account that lives in profile.json. The first sign-in makes it, under a nickname; it then stays signed in.
class LocalProfile final : public AccountSdk, public GamesService, public Engine::Owner {
public:
    static constexpr float signInSeconds = 0.6f;

    LocalProfile();

    bool IsPlatformAuthenticated() const override { return IsAuthenticated(); }
    void ConnectPlatform() override { Authenticate({}); }
    // There is no second player to switch to, so this signs in the same one again, and
    // OnAuthSuccess answers the request.
    void SwitchToLinkedPlayer() override { ConnectPlatform(); }

    std::string ProviderName() const override { return "Local profile"; }
    // The id doubles as the sign-in flag, so a signed-in player must never be given an empty one.
    bool IsAuthenticated() const override { return !profile.id.empty(); }
    void Authenticate(Engine::Action<bool> onCompleted) override;
    std::string GetUserDisplayName() const override { return profile.name; }
    std::string GetUserId() const override { return profile.id; }
    void ReportScore(std::int64_t score, const std::string& boardID, Engine::Action<bool> onCompleted) override;
    void LoadOwnScore(const std::string& boardID, Engine::Action<const OwnScore&> onCompleted) override;
    void ShowLeaderboard(const std::string& boardID) override;

private:
    struct Profile {
        void Describe(Engine::Fields& fields);

        std::string id;
        std::string name;
        std::map<std::string, std::int64_t> bestScores;  // by board
    };

    // Takes the action by value, because the routine goes on after the call that started it has
    // returned.
    Engine::Routine SignIn(Engine::Action<bool> onCompleted);
    std::optional<std::int64_t> BestScore(const std::string& boardID) const;

    DataFile file{"profile.json"};
    Profile profile;
};

}  // namespace Vessa
