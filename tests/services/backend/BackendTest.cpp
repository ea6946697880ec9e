/*
 * Plays scripted HTTP answers to the backend client and checks what reaches the callback, the
 * stored preferences and the log. A test queues an answer, makes a call and runs frames, as the
 * call ends in one of them; the requests recorded on the way show what was sent. The progress
 * manager's tests build on the same fixture and add records kept on disk, which must be sent in
 * order and survive a damaged header. The time-out test goes without scripted answers and uses a
 * real socket that stays silent.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <functional>

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "services/ServiceSettings.h"
#include "services/backend/Backend.h"
#include "services/backend/BackendProgressManager.h"
#include "services/backend/BackendUtils.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa;
namespace Http = Engine::Http;

constexpr std::string_view address = "http://127.0.0.1:1";

/// An answer as the server writes it.
std::string Envelope(int status, LoginStatus login, OperationStatus operation, std::string_view operationData = "",
                     std::string_view guid = "server-guid") {
    // Doubled braces are one brace to fmt, so this text leaves the content object open for the
    // operation data. The last two braces of the return below close the content and then the
    // envelope. The operation data goes in as it is and must be JSON already.
    std::string content = fmt::format(R"({{"UserData":{{"GUID":"{}","InstallID":"server-install"}})", guid);
    if (!operationData.empty()) content += fmt::format(R"(,"OperationData":{})", operationData);
    return fmt::format(R"({{"Status":{},"LoginStatus":{},"Message":"","OperationStatus":{},"Content":{}}}}})", status,
                       static_cast<int>(login), static_cast<int>(operation), content);
}

class BackendTest : public EngineTest {
protected:
    BackendTest() {
        ServiceSettings::SetBackendAddress(std::string(address));
        // With no answer queued, a call still gets status 200 and an empty object, so it ends
        // instead of waiting. The answer is copied before the erase, which would leave a reference
        // to the first element invalid.
        Http::SetStandIn(*this, [this](const Http::Request& request) {
            requests.push_back(request);
            if (answers.empty()) return Http::Response{.status = 200, .body = "{}"};
            const Http::Response answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    // The address is a static setting that would outlast the fixture and reach the next test.
    ~BackendTest() override { ServiceSettings::SetBackendAddress(""); }

    Backend& MakeBackend() { return *Build(R"({"Backend": {}})").GetComponent<Backend>(); }

    // Replaces whatever is still queued, so an answer that an earlier call left unused can't be
    // given to the next one.
    void Answer(int httpStatus, std::string body) {
        answers.assign(1, Http::Response{.status = httpStatus, .body = std::move(body)});
    }

    /// Asks for race 7 and gives what came back: nothing while no answer came, null when it had no race.
    std::optional<const ResponseContentGetRaceData*> GetRace(Backend& backend) {
        // The data is copied into the fixture and the result points at that copy. It stays valid
        // after the callback, but the next race that arrives overwrites it.
        std::optional<const ResponseContentGetRaceData*> got;
        backend.GetRace(
            7, {*this, [&](const ResponseContentGetRaceData* data) { got = data ? &(race = *data) : nullptr; }});
        RunFrames(3);
        return got;
    }

    std::vector<Http::Request> requests;
    std::vector<Http::Response> answers;
    ResponseContentGetRaceData race;
};

// The install ID exists in memory before it is stored: the key is still absent after it is read,
// and holds the same ID once an answer was handled. The server's own install ID goes under a
// separate key and doesn't replace it.
TEST_F(BackendTest, AFirstStartSendsANewInstallIDAndStoresOnlyWhatTheServerGives) {
    Backend& backend = MakeBackend();
    const BackendLoginData sent = backend.GetLoginData();
    EXPECT_FALSE(sent.InstallID.empty());
    EXPECT_TRUE(sent.GUID.empty());
    EXPECT_FALSE(UserPrefs::HasKey(BackendCredentials::ppKeyInstallID));

    Answer(200, Envelope(200, LoginStatus::OK, OperationStatus::OK, R"({"Race":{"Id":7,"Track":3,"Time":1234}})"));
    ASSERT_TRUE(GetRace(backend));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "http://127.0.0.1:1/Telvane.VessaBackend/api/getrace");
    EXPECT_EQ(requests[0].method, "POST");
    // The whole body is compared as text, so the order of the members counts, and empty or zero
    // members must be written too.
    EXPECT_EQ(requests[0].body,
              fmt::format(R"({{"UserData":{{"GameCenterId":"","GUID":"","InstallID":"{}","PlayerName":"",)"
                          R"("AppVersion":"","Segment":0}},"OperationData":{{"RaceId":7}}}})",
                          sent.InstallID));
    EXPECT_EQ(race.Race.Id, 7);
    EXPECT_EQ(race.Race.Time, 1234);
    EXPECT_EQ(UserPrefs::GetString(BackendCredentials::ppKeyGUID, ""), "server-guid");
    EXPECT_EQ(UserPrefs::GetString(BackendCredentials::ppKeyInstallID, ""), sent.InstallID);
    EXPECT_EQ(UserPrefs::GetString(BackendCredentials::ppKeyRemoteInstallID, ""), "server-install");
}

// Data and user are judged apart: "the user only" stores the GUID but gives no data, while "no
// data" gives none although its answer carries a race. Each failure must still call back, with
// null.
TEST_F(BackendTest, DataComesOnlyFromAHandledCallThatHoldsIt) {
    const std::string raceData = R"({"Race":{"Id":7}})";
    struct Case {
        const char* what;
        int httpStatus;
        std::string body;
        bool hasData;
        bool storesUser;
    };
    const std::vector<Case> cases{
        {"handled", 200, Envelope(200, LoginStatus::OK, OperationStatus::OK, raceData), true, true},
        {"the user only", 200, Envelope(200, LoginStatus::OK, OperationStatus::UserDataOnly), false, true},
        {"no data", 200, Envelope(200, LoginStatus::OK, OperationStatus::NoData, raceData), false, false},
        {"status 500 in the envelope", 200, Envelope(500, LoginStatus::OK, OperationStatus::OK, raceData), false,
         false},
        {"HTTP 500", 500, Envelope(200, LoginStatus::OK, OperationStatus::OK, raceData), false, false},
        {"a transport error", 0, "", false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The GUID that an earlier case stored would otherwise make this one look as if it had
        // stored its own. The backend is built after this, so it starts without it as well.
        UserPrefs::DeleteKey(BackendCredentials::ppKeyGUID);
        Backend& backend = MakeBackend();
        Answer(test.httpStatus, test.body);
        const auto got = GetRace(backend);
        ASSERT_TRUE(got.has_value()) << "no callback";
        EXPECT_EQ(*got != nullptr, test.hasData);
        EXPECT_EQ(UserPrefs::HasKey(BackendCredentials::ppKeyGUID), test.storesUser);
        EXPECT_FALSE(backend.IsBusy());
        // The result is ignored, as this just clears a warning if the case left one.
        TookWarning("Backend");
    }
}

TEST_F(BackendTest, AnUnparsableAnswerIsLoggedAndCallsBackWithNothing) {
    Backend& backend = MakeBackend();
    Answer(200, "<html>busy</html>");
    const auto got = GetRace(backend);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, nullptr);
    // The error has to be taken here, since the fixture's destructor fails the test for each one
    // left.
    EXPECT_TRUE(TookError("Backend response could not be parsed: <html>busy</html>"));
}

TEST_F(BackendTest, WithoutAnAddressEveryCallFailsAtOnce) {
    ServiceSettings::SetBackendAddress("");
    Backend& backend = MakeBackend();
    std::optional<const ResponseContentGetTimeData*> got;
    backend.GetTime({*this, [&](const ResponseContentGetTimeData* data) { got = data; }});
    // An optional that holds null differs from an empty one, so this proves that the callback ran.
    // No frame has run yet, so it was called from within GetTime.
    EXPECT_EQ(got, std::optional<const ResponseContentGetTimeData*>(nullptr));
    EXPECT_FALSE(backend.IsBusy());
    RunFrames(2);
    EXPECT_TRUE(requests.empty());
    TookWarning("no backend address");
}

TEST_F(BackendTest, TheConflictFlagFollowsTheLoginStatusAndIsAnnouncedOnce) {
    Backend& backend = MakeBackend();
    int announced = 0;
    backend.OnUserConflictJustFound.Add(*this, [&] { ++announced; });
    // The status given here goes into the envelope, while the HTTP status stays 200. GetRace runs
    // the frames, so each answer is handled before the next one is queued.
    const auto answerWith = [&](LoginStatus login, int status = 200) {
        Answer(200, Envelope(status, login, OperationStatus::UserDataOnly));
        GetRace(backend);
    };
    answerWith(LoginStatus::Conflict);
    answerWith(LoginStatus::Conflict);
    EXPECT_TRUE(backend.HaveUserConflict());
    EXPECT_EQ(announced, 1);
    answerWith(LoginStatus::OK, 500);  // ends in Error, which tells nothing of the login
    EXPECT_TRUE(backend.HaveUserConflict());
    answerWith(LoginStatus::OK);
    EXPECT_FALSE(backend.HaveUserConflict());
    // The flag was cleared in between, so this conflict counts as a new one and is announced
    // again, unlike the second in a row above.
    answerWith(LoginStatus::Conflict);
    EXPECT_EQ(announced, 2);
}

// Both calls are made before a frame runs, so the first is still pending when the second takes its
// place. Only number 2 is answered. A call without a callback is refused with an exception.
TEST_F(BackendTest, ANewerCallInASlotDropsTheOlderWithoutACallback) {
    Backend& backend = MakeBackend();
    std::vector<int> answered;
    const auto ask = [&](int number) {
        backend.GetLeaderboard(1, 1, -1, {*this, [&answered, number](const ResponseContentGetLeaderboardData*) {
                                              answered.push_back(number);
                                          }});
    };
    ask(1);
    ask(2);
    EXPECT_TRUE(backend.IsBusy());
    RunFrames(3);
    EXPECT_EQ(answered, std::vector{2});
    EXPECT_THROW(backend.GetTime({}), std::invalid_argument);
}

/// With a server that takes the call and never answers.
struct SilentBackendTest : EngineTest {
    ~SilentBackendTest() override { ServiceSettings::SetBackendAddress(""); }
};

TEST_F(SilentBackendTest, EndsTheCallWithinTheTimeOut) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one; getsockname reads it back for the
    // address.
    sockaddr_in where{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof where;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&where), size), 0);
    // The connection is never accepted by the test, but the system completes it from the backlog.
    // The client therefore connects and waits, rather than being refused at once.
    ASSERT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size);
    ServiceSettings::SetBackendAddress(fmt::format("http://127.0.0.1:{}/", ntohs(where.sin_port)));

    Backend& backend = *Build(R"({"Backend": {}})").GetComponent<Backend>();
    std::optional<const ResponseContentGetTimeData*> got;
    backend.GetTime({*this, [&](const ResponseContentGetTimeData* data) { got = data; }});
    // One second before the limit the call must still be open; the two seconds after that end one
    // second past it.
    RunSeconds(Backend::timeoutSeconds - 1);
    EXPECT_FALSE(got.has_value());
    EXPECT_TRUE(backend.IsBusy());
    RunSeconds(2);
    EXPECT_EQ(got, std::optional<const ResponseContentGetTimeData*>(nullptr));
    EXPECT_FALSE(backend.IsBusy());
    EXPECT_TRUE(TookWarning("no answer within the time-out"));
    close(listener);
}

TEST(BackendUtilsTest, ConvertsLevelIDsAndPositions) {
    for (const auto& [backendID, level, challenge] : {std::tuple{999, 999, false}, {1000, 0, true}, {1042, 42, true}}) {
        // Both outputs start with values that no case expects, so a conversion that leaves one
        // untouched fails.
        int levelID = -1;
        bool isChallenge = !challenge;
        // IDs from 1000 on are challenges, numbered from zero: 1042 gives challenge 42, while 999
        // stays level 999.
        BackendUtils::ConvertBackendLevelID(backendID, levelID, isChallenge);
        EXPECT_EQ(levelID, level) << backendID;
        EXPECT_EQ(isChallenge, challenge) << backendID;
    }
    // The percentage is position by count, so 5 of 10 gives 50. A position beyond the count, a
    // negative one or a count of zero gives -1 instead.
    for (const auto& [position, count, percent] :
         {std::tuple{0, 10, 0.0f}, {5, 10, 50.0f}, {10, 10, 100.0f}, {11, 10, -1.0f}, {1, 0, -1.0f}, {-1, 10, -1.0f}}) {
        EXPECT_EQ(BackendUtils::GetLeaderboardPercent(position, count), percent) << position << " of " << count;
    }
}

class BackendProgressManagerTest : public BackendTest {
protected:
    BackendProgressManagerTest() {
        backend = MakeBackend();
        manager = backend->Object().AddComponent<BackendProgressManager>();
        manager->Init(backend);
    }

    // Records differ in their time alone, which is how the tests tell them apart in the requests.
    static BackendProgress Progress(int time) { return {.race = {.Track = 4, .Time = time}, .userInventory = "inv"}; }
    // Reads the times from the request bodies in the order they were sent, skipping calls to other
    // endpoints.
    std::vector<int> SentTimes() const {
        std::vector<int> times;
        for (const Http::Request& request : requests) {
            if (request.url.ends_with("saveprogress")) {
                times.push_back(Engine::Json::Parse(request.body)["OperationData"]["Race"]["Time"].AsInt());
            }
        }
        return times;
    }
    // Queues eight equal answers, enough for the longest queue here, which has four records.
    // Without success the call itself is still handled, but the record isn't confirmed.
    void Confirm(bool success) {
        answers.assign(8, Http::Response{.status = 200,
                                         .body = Envelope(200, LoginStatus::OK, OperationStatus::OK,
                                                          success ? R"({"Success":true})" : R"({"Success":false})")});
    }

    Engine::Ref<Backend> backend;
    Engine::Ref<BackendProgressManager> manager;
};

TEST_F(BackendProgressManagerTest, NumbersFilesAfterTheConfirmedOnesAndSendsThemInOrder) {
    UserPrefs::DeleteKey(BackendProgressQueue::storageKey);
    BackendProgressQueue five{.lastProcessedFile = 5};
    five.Save();
    // The fixture initialised the manager before this header was saved, so it has to read it
    // again. New files then start after the last processed one: 5 gives 6, 7 and 8.
    manager->Init(backend);
    for (int time : {100, 200, 300}) EXPECT_TRUE(manager->AddProgress(Progress(time)));
    for (int file : {6, 7, 8}) EXPECT_TRUE(BackendProgressQueue::ReadFile(file).has_value()) << file;
    BackendProgressQueue stored;
    stored.Load();
    // Adding a record raises the count alone; the last processed number stays until a record is
    // done with.
    EXPECT_EQ(stored.lastProcessedFile, 5);
    EXPECT_EQ(stored.filesCount, 3);

    manager->SaveInventory("held back while records wait");
    RunFrames(2);
    EXPECT_TRUE(requests.empty());

    Confirm(true);
    manager->SetQueueProcessingEnabled(true);
    RunSeconds(2);
    EXPECT_EQ(SentTimes(), (std::vector{100, 200, 300}));
    EXPECT_EQ(manager->GetProgressQueueLength(), 0);
    EXPECT_FALSE(BackendProgressQueue::ReadFile(6).has_value());
}

TEST_F(BackendProgressManagerTest, AnUnconfirmedRecordGoesAgainAfterHalfAMinute) {
    manager->AddProgress(Progress(100));
    Confirm(false);
    manager->SetQueueProcessingEnabled(true);
    RunSeconds(BackendProgressManager::retryInterval - 1);
    EXPECT_EQ(SentTimes(), std::vector{100});
    // The first attempt used up one refusal, and this replaces the rest before the retry is due.
    // The same record goes again, hence 100 twice.
    Confirm(true);
    RunSeconds(2);
    EXPECT_EQ(SentTimes(), (std::vector{100, 100}));
    EXPECT_EQ(manager->GetProgressQueueLength(), 0);
}

TEST_F(BackendProgressManagerTest, AMissingOrEditedHeadIsDroppedUnsentAndTheRestGoOn) {
    for (int time : {100, 200, 300}) manager->AddProgress(Progress(time));
    const std::string folder = BackendProgressQueue::Folder();
    const std::string edited = *FileHandler::LoadFile(folder, "1");
    // Changes the last character to one that surely differs, whatever the file ends in, and keeps
    // the length.
    FileHandler::SaveFile(folder, "1", edited.substr(0, edited.size() - 1) + (edited.back() == '0' ? "1" : "0"));
    FileHandler::DeleteFile(folder, "2");
    Confirm(true);
    manager->SetQueueProcessingEnabled(true);
    RunSeconds(2);
    EXPECT_EQ(SentTimes(), std::vector{300});
    EXPECT_EQ(manager->GetProgressQueueLength(), 0);
    EXPECT_TRUE(TookWarning("is missing or was edited"));
}

// The next record must never land on a file that still waits: a header that was edited, lost, or not yet flushed when
// the game stopped is made to cover the files on disk, and every record still goes, in order.
TEST_F(BackendProgressManagerTest, AHeaderThatDoesNotCoverTheFilesOnDiskIsRebuiltFromThem) {
    // The first header is unreadable, the second is gone, and the third is validly saved but
    // counts one record where three files wait.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { UserPrefs::SetString(BackendProgressQueue::storageKey, "edited"); }, "failed its check"},
        {[] { UserPrefs::DeleteKey(BackendProgressQueue::storageKey); }, "is missing"},
        {[] { BackendProgressQueue{.filesCount = 1}.Save(); }, "now counts up to it"},
    };
    for (const auto& [damage, warning] : cases) {
        BackendProgressManager::ClearProgressQueue();
        requests.clear();
        // The manager of the previous case is switched off before another joins it on the same
        // object, so that just the new one sends.
        manager->SetQueueProcessingEnabled(false);
        manager = backend->Object().AddComponent<BackendProgressManager>();
        manager->Init(backend);
        for (int time : {100, 200, 300}) manager->AddProgress(Progress(time));
        damage();
        // The header is checked against the files here. With a count left at 1, the record of 400
        // would be written to file 2, over the one of 200.
        manager->Init(backend);
        EXPECT_TRUE(TookWarning(warning)) << warning;
        EXPECT_TRUE(manager->AddProgress(Progress(400)));
        EXPECT_EQ(manager->GetProgressQueueLength(), 4) << warning;
        Confirm(true);
        manager->SetQueueProcessingEnabled(true);
        RunSeconds(2);
        EXPECT_EQ(SentTimes(), (std::vector{100, 200, 300, 400})) << warning;
    }
}

}  // namespace
