#pragma once

// The backend's operations: each builds its request when it is made, and reads its own part of the answer.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {

class BackendOperation {
public:
    using OnFinishDelegate = std::function<void(std::optional<BackendLoginData> receivedUserData, LoginStatus)>;

    virtual ~BackendOperation() = default;
    BackendOperation(const BackendOperation&) = delete;
    BackendOperation& operator=(const BackendOperation&) = delete;

    /// Hands the answer to the finish callback and then to the operation: a transport error (status 0, with its
    /// `error`), another status than 200 or a body that holds no envelope finish with `Error` and no data.
    void Complete(int status, const std::string& body, std::string_view error);

    /// With the whole answer, after the finish callback.
    virtual void ProcessResponse(const std::string& /*responseBody*/) {}
    /// When no answer could be read: the caller learns that no data came, rather than waiting for an answer that
    /// never comes.
    virtual void ProcessFailure() {}

    BackendLoginData loginData;
    OnFinishDelegate onFinishCallback;
    std::string postUrl;
    std::string postJson;
    bool showLogs = false;
    bool prettyPrintJsons = false;

protected:
    /// Without `operationData` the request is the user alone.
    BackendOperation(BackendLoginData loginData, OnFinishDelegate onFinish, std::string_view path,
                     const Engine::Json& operationData = {});
};

/// The envelope of an answer, when its text holds one.
struct BackendEnvelope {
    int status = 0;
    LoginStatus loginStatus = LoginStatus::Error;
    OperationStatus operationStatus = OperationStatus::NoData;
    Engine::Json content;

    static std::optional<BackendEnvelope> Parse(const std::string& body);
    /// The operation's own data, only when the backend handled the call and says that the data is there. An envelope
    /// whose status is not 200 tells of a call that the backend did not handle, so whatever data it carries is not
    /// handed on as an answer: that would report a failure as a success.
    [[nodiscard]] Engine::Json OperationData() const;
};

/// An operation whose caller wants its data: null when none came.
template <class Data>
class BackendAnsweredOperation : public BackendOperation {
public:
    using ResponseCallback = Engine::Action<const Data*>;

    void ProcessResponse(const std::string& responseBody) override {
        if (!onResponseCallback) return;
        std::optional<Data> data;
        if (const auto envelope = BackendEnvelope::Parse(responseBody)) {
            try {
                if (const Engine::Json json = envelope->OperationData(); !json.IsNull()) {
                    data = Engine::ValueOf<Data>(json);
                }
            } catch (const Engine::DataError&) {
                data.reset();
            }
        }
        onResponseCallback(data ? &*data : nullptr);
    }
    void ProcessFailure() override { onResponseCallback(nullptr); }

    ResponseCallback onResponseCallback;

protected:
    BackendAnsweredOperation(BackendLoginData loginData, OnFinishDelegate onFinish, ResponseCallback onResponse,
                             std::string_view path, const Engine::Json& operationData = {})
        : BackendOperation(std::move(loginData), std::move(onFinish), path, operationData),
          onResponseCallback(std::move(onResponse)) {}
};

class OperationGetTime final : public BackendAnsweredOperation<ResponseContentGetTimeData> {
public:
    OperationGetTime(BackendLoginData loginData, OnFinishDelegate onFinish, ResponseCallback onResponse);
};

class OperationSaveInventory final : public BackendOperation {
public:
    OperationSaveInventory(BackendLoginData loginData, OnFinishDelegate onFinish, std::string inventory);
};

class OperationSaveProgress final : public BackendAnsweredOperation<ResponseContentSaveProgressData> {
public:
    OperationSaveProgress(BackendLoginData loginData, OnFinishDelegate onFinish, const BackendProgress& progress,
                          ResponseCallback onResponse);
};

class OperationCheckConflict final : public BackendAnsweredOperation<ResponseContentCheckConflictData> {
public:
    OperationCheckConflict(BackendLoginData loginData, OnFinishDelegate onFinish, ResponseCallback onResponse);
};

class OperationSolveConflict final : public BackendOperation {
public:
    OperationSolveConflict(BackendLoginData loginData, OnFinishDelegate onFinish, LoginConflictType conflictType,
                           bool keepDevice);
};

class OperationGetRace final : public BackendAnsweredOperation<ResponseContentGetRaceData> {
public:
    OperationGetRace(BackendLoginData loginData, OnFinishDelegate onFinish, std::int64_t raceID,
                     ResponseCallback onResponse);
};

class OperationSaveRace final : public BackendAnsweredOperation<ResponseContentSaveRaceData> {
public:
    OperationSaveRace(BackendLoginData loginData, OnFinishDelegate onFinish, const BackendRace& race,
                      ResponseCallback onResponse);
};

class OperationGetFastestRace final : public BackendAnsweredOperation<ResponseContentGetFastestRaceData> {
public:
    OperationGetFastestRace(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID, int levelVersion,
                            ResponseCallback onResponse);
};

class OperationGetLeaderboard final : public BackendAnsweredOperation<ResponseContentGetLeaderboardData> {
public:
    OperationGetLeaderboard(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID, int levelVersion,
                            int positionAsPercent, ResponseCallback onResponse);
};

class OperationGetLeaderboardChallenge final
    : public BackendAnsweredOperation<ResponseContentGetLeaderboardChallengeData> {
public:
    OperationGetLeaderboardChallenge(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID,
                                     int levelVersion, float positionAsPercent, ResponseCallback onResponse);
};

}  // namespace Vessa
