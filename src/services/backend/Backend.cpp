/*
 * Sends backend calls as JSON posts, each run by a routine in one of two slots. A public method
 * builds an operation from the current login data, a finish delegate bound to its slot and the
 * caller's callback; StartIn drops whatever runs in that slot and starts Run. Run waits for an
 * answer or the deadline and hands the outcome to the operation. OnOperationFinish then takes over
 * the login data and conflict state and frees the slot. Init must come first, because calls read
 * the credentials it creates.
 */
#include "services/backend/Backend.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "services/ServiceSettings.h"
#include "services/backend/BackendConfig.h"
#include "services/backend/BackendUtils.h"

namespace Vessa {
namespace {

/// Stops the transfer when the call that awaits it is dropped, so that a silent server holds no connection.
struct TransferGuard {
    explicit TransferGuard(Engine::RoutineHandle transfer) : transfer(std::move(transfer)) {}
    TransferGuard(const TransferGuard&) = delete;
    TransferGuard& operator=(const TransferGuard&) = delete;
    // Also runs at the normal end of the block in Run, so a transfer that missed the deadline is
    // stopped as well.
    ~TransferGuard() { transfer.Stop(); }

    Engine::RoutineHandle transfer;
};

}  // namespace

REGISTER_COMPONENT(Backend);

// Trailing slashes are removed because basePath starts with its own: an address ending in two of
// them still yields a single slash at the join.
std::string BackendConfig::UrlBase() {
    std::string address = ServiceSettings::BackendAddress();
    if (address.empty()) return {};
    while (address.ends_with('/')) address.pop_back();
    return address + std::string(basePath);
}

void Backend::Describe(Engine::Fields& fields) {
    fields("loadingIndicator", loadingIndicator);
}

// The new object loads the stored ids. A repeated call discards unsaved values, such as the app
// version and segment, and invalidates references from DebugGetCredentials.
void Backend::Init() {
    backendCredentials = std::make_unique<BackendCredentials>();
}

// Only Operation is named by the caller; Data follows from the callback's type. Operations receive
// login data, finish delegate, their own arguments and the callback, in that order.
template <class Operation, class Data, class... Args>
void Backend::StartAnswered(Slot slot, OnResponse<Data> onResponse, Args&&... args) {
    // Thrown before StartIn, so a call without a callback does not drop the one already running.
    if (!onResponse) throw std::invalid_argument("Only engine objects can process backend responses");
    StartIn(slot, std::make_unique<Operation>(GetLoginData(), FinishIn(slot), std::forward<Args>(args)...,
                                              std::move(onResponse)));
}

void Backend::GetTime(OnResponse<ResponseContentGetTimeData> onResponse) {
    StartAnswered<OperationGetTime>(General, std::move(onResponse));
}

void Backend::SaveInventory(std::string inventory) {
    StartIn(General, std::make_unique<OperationSaveInventory>(GetLoginData(), FinishIn(General), std::move(inventory)));
}

// The only call in the Progress slot: general calls do not drop it, and IsBusy does not count it.
void Backend::SaveProgress(const BackendProgress& progress, OnResponse<ResponseContentSaveProgressData> onResponse) {
    StartAnswered<OperationSaveProgress>(Progress, std::move(onResponse), progress);
}

void Backend::CheckConflict(OnResponse<ResponseContentCheckConflictData> onResponse) {
    StartAnswered<OperationCheckConflict>(General, std::move(onResponse));
}

void Backend::SolveConflict(LoginConflictType conflictType, bool keepDevice) {
    StartIn(General,
            std::make_unique<OperationSolveConflict>(GetLoginData(), FinishIn(General), conflictType, keepDevice));
}

void Backend::GetRace(std::int64_t raceID, OnResponse<ResponseContentGetRaceData> onResponse) {
    StartAnswered<OperationGetRace>(General, std::move(onResponse), raceID);
}

void Backend::SaveRace(const BackendRace& race, OnResponse<ResponseContentSaveRaceData> onResponse) {
    StartAnswered<OperationSaveRace>(General, std::move(onResponse), race);
}

void Backend::GetFastestRace(int levelID, int levelVersion, OnResponse<ResponseContentGetFastestRaceData> onResponse) {
    StartAnswered<OperationGetFastestRace>(General, std::move(onResponse), levelID, levelVersion);
}

void Backend::GetLeaderboard(int levelID, int levelVersion, int positionAsPercent,
                             OnResponse<ResponseContentGetLeaderboardData> onResponse) {
    StartAnswered<OperationGetLeaderboard>(General, std::move(onResponse), levelID, levelVersion, positionAsPercent);
}

void Backend::GetLeaderboardChallenge(int levelID, int levelVersion, float positionAsPercent,
                                      OnResponse<ResponseContentGetLeaderboardChallengeData> onResponse) {
    StartAnswered<OperationGetLeaderboardChallenge>(General, std::move(onResponse), levelID, levelVersion,
                                                    positionAsPercent);
}

bool Backend::IsBusy() const {
    return slots[General].IsRunning();
}

void Backend::SetLoadingIndicator(Engine::Ref<Engine::SceneObject> indicator) {
    loadingIndicator = std::move(indicator);
}

// Save writes all stored fields, so a player name set earlier but not yet saved is stored along
// with the GUID.
void Backend::SetGUID(std::string guid) {
    backendCredentials->SetGUID(std::move(guid));
    backendCredentials->Save();
}

void Backend::StartIn(Slot slot, std::unique_ptr<BackendOperation> operation) {
    if (slots[slot].IsRunning()) {
        slots[slot].Stop();
        ShowIndicator(false);
    }
    // Copied now, because the operation is moved into the routine below.
    lastUrl = operation->postUrl;
    lastRequest = operation->postJson;
    ShowIndicator(true);
    slots[slot] = StartRoutine(Run(std::move(operation)));
}

// Binds the slot into the delegate, so that finishing frees the slot in which the operation was
// started.
BackendOperation::OnFinishDelegate Backend::FinishIn(Slot slot) {
    return [this, slot](std::optional<BackendLoginData> receivedUserData, LoginStatus loginStatus) {
        OnOperationFinish(slot, std::move(receivedUserData), loginStatus);
    };
}

void Backend::OnOperationFinish(Slot slot, std::optional<BackendLoginData> receivedUserData, LoginStatus loginStatus) {
    // An error says nothing about a conflict, so the last known state stays. The event marks only
    // the change into conflict: conflict, error, conflict raises it once, while a success in
    // between makes it twice.
    if (loginStatus != LoginStatus::Error) {
        const bool conflict = loginStatus == LoginStatus::Conflict;
        if (conflict && !haveUserConflict) OnUserConflictJustFound();
        haveUserConflict = conflict;
    }
    if (receivedUserData) {
        backendCredentials->SetGUID(receivedUserData->GUID);
        // The server's install id is kept apart from the device's own, which stays as it is and is
        // what later calls send.
        backendCredentials->SetRemoteInstallID(receivedUserData->InstallID);
        backendCredentials->Save();
    }
    // The routine that finishes runs on to its end; the slot is free for whatever its answer starts.
    slots[slot] = {};
    ShowIndicator(false);
}

// Reaches Complete once on each path that is not stopped: with the answer, with a time-out error,
// or with the initial error when there is no usable address.
Engine::Routine Backend::Run(std::unique_ptr<BackendOperation> operation) {
    Engine::Http::Response response{.error = "no backend address is set"};
    if (operation->postUrl.starts_with("http")) {
        Engine::Http::Request request = BackendUtils::PostJson(operation->postUrl, operation->postJson);
        // The time-out is the game's own, on its clock; the transport's, a little longer, only stands behind it, so
        // that a game whose frames fall behind the wall's clock still waits the whole time-out.
        request.timeoutSeconds = timeoutSeconds + transportSlackSeconds;
        // Shared with the Send callback, which therefore still has a valid place to write to even
        // after this routine is gone.
        auto answer = std::make_shared<std::optional<Engine::Http::Response>>();
        // The guard needs a name: as a temporary it would stop the transfer at the end of this
        // statement, before the wait.
        const TransferGuard guard{Engine::Http::Send(*this, std::move(request),
                                                     [answer](const Engine::Http::Response& got) { *answer = got; })};
        // Unscaled time keeps the wait independent of the game's time scale. A call started at 100
        // gives up at 115, while the transport's own limit is 20 seconds.
        const float deadline = Engine::Time::UnscaledNow() + timeoutSeconds;
        co_await Engine::Until(
            [&answer, deadline] { return answer->has_value() || Engine::Time::UnscaledNow() >= deadline; });
        // An answer that arrives in the same frame as the deadline still wins, since only an empty
        // one is replaced by the error.
        response = answer->value_or(Engine::Http::Response{.error = "no answer within the time-out"});
    }

    // Stands outside the block, so the transfer has already been stopped when the callbacks run.
    operation->Complete(response.status, response.body, response.error);
}

void Backend::ShowIndicator(bool shown) {
    if (loadingIndicator) loadingIndicator->SetActive(shown);
}

}  // namespace Vessa
