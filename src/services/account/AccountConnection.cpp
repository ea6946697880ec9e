/*
 * Runs the sign-in as a state machine, fed by the SDK's events, the app's return to the foreground
 * and delayed calls. Register must come first, since it leaves NotAvailable, in which Connect does
 * nothing. An attempt sets Connecting and waits; the outcomes that settle it end in Refresh, which
 * asks the services afresh instead of going by the event. The first look happens once, when
 * publisher and consent are both done, in either order.
 */
#include "services/account/AccountConnection.h"

#include "engine/animation/Tween.h"
#include "engine/core/Enum.h"
#include "engine/device/Application.h"

namespace Vessa {

void AccountConnection::Register() {
    status.state = State::NotConnected;
    sdk.OnAuthSuccess.Add(*this, &AccountConnection::OnAuthSuccess);
    sdk.OnAuthFailed.Add(*this, &AccountConnection::OnAuthFailed);
    sdk.OnLinkConflict.Add(*this, &AccountConnection::OnLinkConflict);
    Engine::Application::OnPause.Add(*this, [this](bool paused) {
        if (!paused) OnAppResumed();
    });
    Engine::Application::OnFocus.Add(*this, [this](bool focused) {
        if (focused) OnAppResumed();
    });
}

void AccountConnection::OnPublisherReady() {
    if (!std::exchange(publisherReady, true)) {
        Engine::DelayedCall(*this, signInReportSeconds, [this] { PlatformAccount::SignInReported(IsConnected()); });
    }
    TryAutoConnect();
}

void AccountConnection::OnConsentFinished() {
    consentFinished = true;
    TryAutoConnect();
}

// The automatic sign-in is the publisher's own, so this only looks at how it went.
void AccountConnection::TryAutoConnect() {
    if (publisherReady && consentFinished && !std::exchange(autoAttempted, true)) Refresh();
}

void AccountConnection::Connect() {
    if (status.state == State::NotAvailable || status.state == State::Connecting) return;
    retriedNotInitialized = true;  // The player can try again themselves.
    StartConnect();
}

void AccountConnection::StartConnect() {
    SetState(State::Connecting);
    sdk.ConnectPlatform();
    // The number tells attempts apart: once attempt 2 has started, the timer of attempt 1 does
    // nothing, so it can't cut the newer one short.
    Engine::DelayedCall(*this, connectTimeoutSeconds, [this, attempt = ++connectAttempt] {
        if (attempt == connectAttempt && status.state == State::Connecting) Refresh();
    });
}

void AccountConnection::SetState(State state) {
    status.state = state;
    PlatformAccount::Changed();
}

void AccountConnection::Refresh() {
    // Cleared first, so that a throw from IsAuthenticated counts as signed out. If only the name
    // fails to load, the sign-in stands and the former name is kept.
    wasSignedIn = false;
    Try([this] {
        wasSignedIn = games.IsAuthenticated();
        if (wasSignedIn) status.playerName = games.GetUserDisplayName();
    });
    const bool connected = wasSignedIn && (status.hasLinkConflict || sdk.IsPlatformAuthenticated());
    SetState(connected ? State::Connected : State::NotConnected);
    if (connected) {
        status.needsSystemSignIn = false;
        OnConnected();
    }
}

void AccountConnection::OnAuthSuccess(const std::string& playerID) {
    if (std::exchange(switchPending, false)) status.switchResult = "ok " + playerID;
    status.lastError.clear();
    status.hasLinkConflict = false;
    Refresh();
}

void AccountConnection::OnAuthFailed(AccountSdk::AuthError error) {
    status.lastError = Engine::EnumName(error);
    if (std::exchange(switchPending, false)) status.switchResult = "failed " + status.lastError;
    if (error == AccountSdk::AuthError::AlreadyInProgress) return;
    // NotInitialized gets one delayed retry. A second one, or any after the player called Connect,
    // settles through Refresh.
    if (error != AccountSdk::AuthError::NotInitialized || std::exchange(retriedNotInitialized, true)) return Refresh();
    Engine::DelayedCall(*this, retrySeconds, [this] {
        if (!IsConnected()) StartConnect();
    });
}

void AccountConnection::OnLinkConflict() {
    status.hasLinkConflict = true;
    if (!std::exchange(switchRequested, true)) {
        // Set before the call, so that an outcome raised inside it is still recorded as the
        // switch's.
        switchPending = true;
        status.switchResult = "pending";
        sdk.SwitchToLinkedPlayer();
    }
    Refresh();
}

// The player may have signed in to the platform while they were away.
void AccountConnection::OnAppResumed() {
    if (status.state != State::NotConnected) return;
    const bool signedInBefore = wasSignedIn;
    // If this throws, the flag keeps its old value and the next line returns either way: only a
    // change from signed out to signed in goes on.
    Try([this] { wasSignedIn = games.IsAuthenticated(); });
    if (signedInBefore || !wasSignedIn) return;
    Refresh();
    if (!IsConnected()) StartConnect();
}

}  // namespace Vessa
