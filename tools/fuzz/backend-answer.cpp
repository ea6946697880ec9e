// A backend's answer, as each operation of the client takes it: its envelope, the user that it returns, and the
// operation's own data.

#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Json.h"
#include "services/backend/BackendOperations.h"

namespace {

using namespace Vessa;

/// What the callbacks belong to, as a screen would own them.
Engine::Owner caller;
// The finish callback writes these two and Read checks them after each Complete. The count is
// reset before every call; the flag is not, but the one finish that is required always rewrites
// it.
int finishes = 0;
bool finishedWithUser = false;

// Captures nothing and works on the two variables above, so every operation can have its own copy.
// The rule runs one way: no user demands Error, while a user may come with any status.
BackendOperation::OnFinishDelegate CountFinish() {
    return [](std::optional<BackendLoginData> userData, LoginStatus status) {
        ++finishes;
        finishedWithUser = userData.has_value();
        Fuzz::Require(userData || status == LoginStatus::Error, "an answer without a user finishes with Error");
    };
}

/// The data that reaches the caller is what the envelope says is there, and it writes back to what reads the same.
template <class Data>
Engine::Action<const Data*> CheckData(const std::string& body, int& answers) {
    // Holds references to two locals of Read. They are declared before the operations there, so
    // they outlive the callbacks.
    return {caller, [&body, &answers](const Data* data) {
                // Counted before the null test, because a call without data is still the answer
                // that the caller waits for.
                ++answers;
                if (!data) return;
                // The body is parsed afresh, apart from what the operation made of it. The status
                // compared below is the one inside the envelope, not the one given to Complete.
                const auto envelope = BackendEnvelope::Parse(body);
                Fuzz::Require(envelope && envelope->status == 200 && envelope->operationStatus == OperationStatus::OK,
                              "data reaches the caller only from a handled answer that holds it");
                const Engine::Json written = Engine::WriteValue(*data);
                // Compares the texts of two writes, with a read between them, so Data needs no
                // comparison of its own.
                Fuzz::Require(Engine::WriteValue(Engine::ValueOf<Data>(written)).Dump() == written.Dump(),
                              "the answer's data writes back the same", written.Dump());
            }};
}

}  // namespace

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    const std::string body(input);
    int answers = 0;
    const BackendLoginData user{};
    std::vector<std::unique_ptr<BackendOperation>> operations;
    operations.push_back(
        std::make_unique<OperationGetTime>(user, CountFinish(), CheckData<ResponseContentGetTimeData>(body, answers)));
    operations.push_back(std::make_unique<OperationCheckConflict>(
        user, CountFinish(), CheckData<ResponseContentCheckConflictData>(body, answers)));
    operations.push_back(std::make_unique<OperationGetRace>(user, CountFinish(), 7,
                                                            CheckData<ResponseContentGetRaceData>(body, answers)));
    operations.push_back(std::make_unique<OperationSaveRace>(user, CountFinish(), BackendRace{},
                                                             CheckData<ResponseContentSaveRaceData>(body, answers)));
    operations.push_back(std::make_unique<OperationGetFastestRace>(
        user, CountFinish(), 1, 1, CheckData<ResponseContentGetFastestRaceData>(body, answers)));
    operations.push_back(std::make_unique<OperationGetLeaderboard>(
        user, CountFinish(), 1, 1, 50, CheckData<ResponseContentGetLeaderboardData>(body, answers)));
    operations.push_back(std::make_unique<OperationGetLeaderboardChallenge>(
        user, CountFinish(), 1, 1, 50.0f, CheckData<ResponseContentGetLeaderboardChallengeData>(body, answers)));
    operations.push_back(std::make_unique<OperationSaveProgress>(
        user, CountFinish(), BackendProgress{}, CheckData<ResponseContentSaveProgressData>(body, answers)));
    // This operation and the next take no data callback, so they add nothing to the count of
    // answers.
    operations.push_back(std::make_unique<OperationSaveInventory>(user, CountFinish(), "{}"));
    operations.push_back(std::make_unique<OperationSolveConflict>(user, CountFinish(), LoginConflictType::None, true));

    // The same body as a whole answer, as another status, and as a transport error.
    for (const int status : {200, 500, 0}) {
        // The same operations go through all three statuses, so Complete has to work again on one
        // that has already finished.
        for (const auto& operation : operations) {
            finishes = 0;
            // Only status 0 brings an error text; the body is handed over in every case, so an
            // operation must not take a user from it just because it is there.
            operation->Complete(status, body, status ? "" : "connection refused");
            Require(finishes == 1, "every answer finishes its operation once");
            // With status 200 a missing user is allowed, since the body may be anything.
            Require(status == 200 || !finishedWithUser, "only a whole answer returns the user");
        }
    }
    // Eight operations carry a data callback and each is completed three times, which makes 24.
    // Adding one that takes data means raising the 8.
    Require(answers == 8 * 3, "every caller that waits for data is called back, with data or without");
    TakeMessages();
}
