#pragma once

#include "services/account/AccountSdk.h"
#include "services/account/GamesService.h"
#include "services/account/PlatformAccount.h"

namespace Vessa {

/// The platform account's sign-in: its attempts, time-outs, retry and link conflicts.
class AccountConnection final : public Engine::Owner {
public:
    using State = PlatformAccount::ConnectionState;

    static constexpr float connectTimeoutSeconds = 20.0f;
    static constexpr float retrySeconds = 3.0f;
    static constexpr float signInReportSeconds = 30.0f;

    AccountConnection(AccountSdk& accountSdk, GamesService& service) : sdk(accountSdk), games(service) {}

    void Register();
    void OnPublisherReady();
    void OnConsentFinished();
    void Connect();
    bool IsConnected() const { return status.state == State::Connected; }

    /// Runs a call into the games service. False, with the reason in the status, when it throws.
    template <class Call>
    bool Try(Call call) {
        try {
            call();
            return true;
        } catch (const std::exception& failure) {
            status.lastError = failure.what();
            return false;
        }
    }

    PlatformAccount::Status status;
    /// After every look at the service that finds the player connected.
    Engine::Event<> OnConnected;

private:
    void SetState(State state);
    /// The only place that decides between connected and not connected.
    void Refresh();
    void StartConnect();
    void TryAutoConnect();
    void OnAuthSuccess(const std::string& playerID);
    void OnAuthFailed(AccountSdk::AuthError error);
    void OnLinkConflict();
    /// Back in the window, by its focus or out of the background.
    void OnAppResumed();

    AccountSdk& sdk;
    GamesService& games;
    int connectAttempt = 0;
    bool publisherReady = false;
    bool consentFinished = false;
    bool autoAttempted = false;
    bool retriedNotInitialized = false;
    bool wasSignedIn = false;
    bool switchRequested = false;
    bool switchPending = false;
};

}  // namespace Vessa
