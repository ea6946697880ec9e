/*
 * Builds a request's URL and JSON body while the operation is constructed, then spreads the answer
 * once Complete is called. The envelope is parsed there for the login result and the user, and a
 * second time in BackendAnsweredOperation::ProcessResponse for the operation's own data. The
 * constructors at the end pair a path with the record that travels as OperationData, if there is
 * one.
 */
#include "services/backend/BackendOperations.h"

#include "engine/core/Log.h"
#include "services/backend/BackendConfig.h"

namespace Vessa {
namespace {

// Checked at two levels: the HTTP status given to Complete, and the Status inside the envelope.
// Both must be 200 before any user data is read.
constexpr int statusHandled = 200;

}  // namespace

BackendOperation::BackendOperation(BackendLoginData loginData, OnFinishDelegate onFinish, std::string_view path,
                                   const Engine::Json& operationData)
    : loginData(std::move(loginData)), onFinishCallback(std::move(onFinish)) {
    // The parameter of the same name has already been moved from, so the member has to be read
    // through this.
    Engine::Json request = Engine::Json::Object({{"UserData", Engine::WriteValue(this->loginData)}});
    // A null value leaves the key out altogether, so OperationGetTime sends an object with
    // UserData alone.
    if (!operationData.IsNull()) request.Set("OperationData", operationData);
    postJson = request.Dump();
    // The two parts are joined as they are, so any slash between them has to come from one of
    // them.
    postUrl = BackendConfig::UrlBase() + std::string(path);
}

// Calls onFinishCallback once, then either ProcessResponse or ProcessFailure, not both. The
// callback is called unchecked, so it must not be empty.
void BackendOperation::Complete(int status, const std::string& body, std::string_view error) {
    // The body of any other status is not even parsed: a 500 with a well-formed envelope still
    // takes the failure path below.
    const std::optional<BackendEnvelope> envelope =
        status == statusHandled ? BackendEnvelope::Parse(body) : std::nullopt;
    if (!envelope) {
        if (status == statusHandled) {
            Engine::Log::Error("Backend response could not be parsed: {}", body);
        } else if (status) {
            Engine::Log::Warning("Backend {}: answered {}", postUrl, status);
        } else {
            Engine::Log::Warning("Backend {}: {}", postUrl, error);
        }
        onFinishCallback(std::nullopt, LoginStatus::Error);
        ProcessFailure();
        return;
    }

    // NoData counts as unhandled. UserDataOnly is accepted here although OperationData refuses it,
    // so such an answer gives the finish callback its user and an answered operation a null
    // pointer.
    const bool handled =
        envelope->status == statusHandled && (envelope->operationStatus == OperationStatus::OK ||
                                              envelope->operationStatus == OperationStatus::UserDataOnly);
    std::optional<BackendLoginData> userData;
    if (handled) {
        // Unreadable user data must not escape as an exception, or neither callback would run. It
        // ends like an unhandled call, with no user and Error.
        try {
            userData = Engine::ValueOf<BackendLoginData>(envelope->content["UserData"]);
        } catch (const Engine::DataError&) {
            userData.reset();
        }
    }
    // The envelope's login status is passed on only together with a user, so a Conflict whose user
    // can't be read arrives as Error. ProcessResponse follows in every case that reaches this
    // point, and judges the envelope for itself.
    onFinishCallback(userData, userData ? envelope->loginStatus : LoginStatus::Error);
    ProcessResponse(body);
}

// Status is read without a fallback. The other two get fallbacks that count as failure, so an
// envelope left with NoData is unhandled in Complete. Content is taken unchecked, and its parts
// are converted later by whoever reads them.
std::optional<BackendEnvelope> BackendEnvelope::Parse(const std::string& body) {
    const std::optional<Engine::Json> json = Engine::Json::TryParse(body);
    // Text such as [] or 3 is valid JSON but has no members to look up, so it is refused before
    // the keys are read.
    if (!json || !json->IsObject()) return std::nullopt;
    try {
        return BackendEnvelope{.status = Engine::ValueOf<int>((*json)["Status"]),
                               .loginStatus = Engine::ValueOf((*json)["LoginStatus"], LoginStatus::Error),
                               .operationStatus = Engine::ValueOf((*json)["OperationStatus"], OperationStatus::NoData),
                               .content = (*json)["Content"]};
    } catch (const Engine::DataError&) {
        return std::nullopt;
    }
}

// The empty value returned on refusal is null, which ProcessResponse turns into a null pointer for
// the caller.
Engine::Json BackendEnvelope::OperationData() const {
    if (status != statusHandled || operationStatus != OperationStatus::OK) return {};
    return content["OperationData"];
}

OperationGetTime::OperationGetTime(BackendLoginData loginData, OnFinishDelegate onFinish, ResponseCallback onResponse)
    : BackendAnsweredOperation(std::move(loginData), std::move(onFinish), std::move(onResponse),
                               BackendConfig::urlGetTime) {}

// Derives from BackendOperation directly, so the outcome reaches the caller through onFinish
// alone.
OperationSaveInventory::OperationSaveInventory(BackendLoginData loginData, OnFinishDelegate onFinish,
                                               std::string inventory)
    : BackendOperation(std::move(loginData), std::move(onFinish), BackendConfig::urlSaveInventory,
                       Engine::WriteValue(RequestSaveInventoryData{.Inventory = std::move(inventory)})) {}

// The progress is written out as JSON during construction, so the caller's record need not outlive
// this call.
OperationSaveProgress::OperationSaveProgress(BackendLoginData loginData, OnFinishDelegate onFinish,
                                             const BackendProgress& progress, ResponseCallback onResponse)
    : BackendAnsweredOperation(
          std::move(loginData), std::move(onFinish), std::move(onResponse), BackendConfig::urlSaveProgress,
          Engine::WriteValue(RequestSaveProgressData{.Race = progress.race, .Inventory = progress.userInventory})) {}

OperationCheckConflict::OperationCheckConflict(BackendLoginData loginData, OnFinishDelegate onFinish,
                                               ResponseCallback onResponse)
    : BackendAnsweredOperation(std::move(loginData), std::move(onFinish), std::move(onResponse),
                               BackendConfig::urlCheckConflict) {}

// Has no response callback either: the caller learns the result from the user and login status
// given to onFinish.
OperationSolveConflict::OperationSolveConflict(BackendLoginData loginData, OnFinishDelegate onFinish,
                                               LoginConflictType conflictType, bool keepDevice)
    : BackendOperation(
          std::move(loginData), std::move(onFinish), BackendConfig::urlSolveConflict,
          Engine::WriteValue(RequestSolveConflictData{.ConflictType = conflictType, .KeepDevice = keepDevice})) {}

OperationGetRace::OperationGetRace(BackendLoginData loginData, OnFinishDelegate onFinish, std::int64_t raceID,
                                   ResponseCallback onResponse)
    : BackendAnsweredOperation(std::move(loginData), std::move(onFinish), std::move(onResponse),
                               BackendConfig::urlGetRace, Engine::WriteValue(RequestGetRaceData{.RaceId = raceID})) {}

// Sends the race whole; the answer carries only the number it was stored under, as RaceId.
OperationSaveRace::OperationSaveRace(BackendLoginData loginData, OnFinishDelegate onFinish, const BackendRace& race,
                                     ResponseCallback onResponse)
    : BackendAnsweredOperation(std::move(loginData), std::move(onFinish), std::move(onResponse),
                               BackendConfig::urlSaveRace, Engine::WriteValue(RequestSaveRaceData{.Race = race})) {}

OperationGetFastestRace::OperationGetFastestRace(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID,
                                                 int levelVersion, ResponseCallback onResponse)
    : BackendAnsweredOperation(
          std::move(loginData), std::move(onFinish), std::move(onResponse), BackendConfig::urlGetFastestRace,
          Engine::WriteValue(RequestGetFastestRaceData{.Track = levelID, .TrackVersion = levelVersion})) {}

// The percentage is a whole number here, while the challenge request below takes a float: a
// position of 33.3 keeps its fraction only there.
OperationGetLeaderboard::OperationGetLeaderboard(BackendLoginData loginData, OnFinishDelegate onFinish, int levelID,
                                                 int levelVersion, int positionAsPercent, ResponseCallback onResponse)
    : BackendAnsweredOperation(
          std::move(loginData), std::move(onFinish), std::move(onResponse), BackendConfig::urlGetLeaderboard,
          Engine::WriteValue(RequestGetLeaderboardData{
              .Track = levelID, .TrackVersion = levelVersion, .PositionAsPercent = positionAsPercent})) {}

OperationGetLeaderboardChallenge::OperationGetLeaderboardChallenge(BackendLoginData loginData,
                                                                   OnFinishDelegate onFinish, int levelID,
                                                                   int levelVersion, float positionAsPercent,
                                                                   ResponseCallback onResponse)
    : BackendAnsweredOperation(
          std::move(loginData), std::move(onFinish), std::move(onResponse), BackendConfig::urlGetLeaderboardChallenge,
          Engine::WriteValue(RequestGetLeaderboardChallengeData{
              .Track = levelID, .TrackVersion = levelVersion, .PositionAsPercent = positionAsPercent})) {}

}  // namespace Vessa
