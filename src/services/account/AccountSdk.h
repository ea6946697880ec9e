#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Vessa {

/// The account part of the publisher's services, which owns the sign-in to the platform.
class AccountSdk {
public:
    enum class AuthError { Unknown, Cancelled, NotInitialized, AlreadyInProgress };

    virtual ~AccountSdk() = default;

    virtual bool IsPlatformAuthenticated() const = 0;
    /// The outcome comes through the events, or never.
    virtual void ConnectPlatform() = 0;
    /// Resolves a link conflict in favour of the player whom the platform's account is already linked to.
    virtual void SwitchToLinkedPlayer() = 0;

    Engine::Event<const std::string&> OnAuthSuccess;  // with the player's id
    Engine::Event<AuthError> OnAuthFailed;
    Engine::Event<> OnLinkConflict;
};

}  // namespace Vessa
