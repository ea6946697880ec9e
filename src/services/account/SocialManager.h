#pragma once

#include "engine/core/Ref.h"
#include "services/account/AccountHolder.h"

namespace Vessa {

/// The platform's local user, for the check of the player's name and the backend's login.
class SocialManager final : public Engine::Owner {
public:
    /// An id that the platform gives to nobody in particular.
    static constexpr std::string_view ignoreGameCenterId = "1000";

    static bool IsAuthenticated();
    // Empty while nobody is signed in.
    static std::string GetUserId();
    static std::string GetUserName();

    /// Signs the local user in, then checks the player's name.
    explicit SocialManager(Engine::Ref<AccountHolder> player);

    void CheckPlayerName();

    bool showLogs = false;

private:
    void OnSocialAuthenticated(bool success);

    Engine::Ref<AccountHolder> economy;
};

}  // namespace Vessa
