/*
 * Answers the game's backend calls from one JSON document, held in memory and also on disk if a
 * path is given. Handle parses the body, Answer logs the user in through LogIn and passes the call
 * to Operation, and Handle saves before it returns the reply. LogIn finds or creates the user on
 * every call and works out the conflict anew, and a conflict keeps the writing operations from
 * running. Races are only ever appended; rankings are sorted from them on each request. Nothing
 * here locks the data, so calls have to come one after another.
 */
#include "BackendStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

namespace Backend {
namespace {

constexpr int handled = 200;
// The values of this and the next two enums go into the answers as plain numbers, so renumbering
// them changes what the client reads.
enum LoginStatus { LoginError = 0, LoginOK = 1, LoginConflict = 2 };
enum OperationStatus { NoData = 0, OK = 1, UserDataOnly = 2 };
enum ConflictType { None = 0, Update = 1, DeviceChange = 2, UserChange = 3 };
// Also what Number gives for a missing field, so a race sent without RaceStatus counts as
// finished.
constexpr int raceFinished = 0;
constexpr int leaderboardRows = 10;
/// 100 ns ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t unixEpochTicks = 621355968000000000;

// Handle refuses other names. A name added here also needs its branch in Operation, where whatever
// matches none is answered as getleaderboard.
const std::set<std::string> operations{
    "gettime",  "saveinventory", "saveprogress",   "checkconflict",           "solveconflict",
    "saverace", "getrace",       "getleaderboard", "getleaderboardchallenge", "getfastestrace"};
/// What changes the server's records: refused while the user is in conflict.
const std::set<std::string> writes{"saveinventory", "saveprogress", "saverace"};

// A missing key, a null or a number reads as "", which callers take for "not given".
std::string Text(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : "";
}

/// "1.10.2" is newer than "1.9"; a version that is not a dotted number is older than none.
bool IsOlder(const std::string& version, const std::string& than) {
    const auto parts = [](const std::string& text) {
        std::vector<long> numbers;
        std::stringstream stream(text);
        for (std::string part; std::getline(stream, part, '.');)
            numbers.push_back(std::strtol(part.c_str(), nullptr, 10));
        return numbers;
    };
    // The lists compare part by part as numbers: {1, 9} comes before {1, 10, 2} because 9 < 10,
    // where plain text would order them the other way. If one list runs out first, it is the
    // lesser, so "1.9" is older than "1.9.0". An empty version on either side is never older.
    return !version.empty() && !than.empty() && parts(version) < parts(than);
}

// Spreads 128 random bits over groups of 8, 4, 4, 4 and 12 hex digits; with the hyphens and the
// final zero that is 37 characters of the 40.
std::string NewGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    const std::uint64_t high = random();
    const std::uint64_t low = random();
    char text[40];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>(high >> 16) & 0xFFFF, static_cast<unsigned>(high) & 0xFFFF,
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFF));
    return text;
}

// Leaves the inventory out, which only checkconflict hands back. The user must have all six keys,
// as reading a missing one from a const Json is undefined; LogIn creates users with all of them.
Json UserRecord(const Json& user) {
    return Json{{"GameCenterId", user["GameCenterId"]}, {"GUID", user["GUID"]},
                {"InstallID", user["InstallID"]},       {"PlayerName", user["PlayerName"]},
                {"AppVersion", user["AppVersion"]},     {"Segment", user["Segment"]}};
}

int Number(const Json& object, const char* key) {
    return object.contains(key) && object[key].is_number() ? object[key].get<int>() : 0;
}

}  // namespace

// What one call knows of its user. The pointer leads into data["users"] and holds only until that
// array grows, which happens in LogIn alone, before the pointer is taken.
struct BackendStore::Login {
    Json userData;
    Json* user = nullptr;
    ConflictType conflict = None;
};

BackendStore::BackendStore(std::optional<std::string> path) : file(std::move(path)) {
    // The defaults come first and the file's keys replace them, so a file without "progress", say,
    // still ends up with an empty array there.
    data = Json{{"nextRaceId", 1}, {"users", Json::array()}, {"races", Json::array()}, {"progress", Json::array()}};
    if (!file || !std::filesystem::exists(*file)) return;
    std::ifstream in(*file);
    try {
        data.update(Json::parse(in));
    } catch (const std::exception& failure) {
        // Fails instead of starting empty, because the next Save would replace the unreadable
        // file.
        throw std::runtime_error(*file + " can't be read: " + failure.what());
    }
}

std::pair<int, std::string> BackendStore::Handle(const std::string& operation, const std::string& body, Fault fault) {
    if (!operations.contains(operation)) return {404, "{\"Message\":\"no such operation\"}"};
    // Returned before the body is parsed, so this fault leaves the store as it was.
    if (fault == Fault::Unparsable) return {handled, "Sorry, this is not what you asked for {"};
    Json request;
    try {
        request = Json::parse(body);
    } catch (const std::exception& failure) {
        return {
            400,
            Json{{"Status", 400}, {"LoginStatus", LoginError}, {"Message", failure.what()}, {"OperationStatus", NoData}}
                .dump()};
    }
    if (fault == Fault::Status500) {
        // The call is carried out on a copy that is then forgotten, as a server that fails halfway would.
        BackendStore scratch = *this;
        scratch.file.reset();
        Json answer = scratch.Answer(operation, request, Fault::None);
        answer["Status"] = 500;
        return {500, answer.dump()};
    }
    const Json answer = Answer(operation, request, fault);
    // Saves after reading operations too, since the login alone may have created or updated a
    // user.
    Save();
    return {handled, answer.dump()};
}

Json BackendStore::Answer(const std::string& operation, const Json& request, Fault fault) {
    const Json userData =
        request.contains("UserData") && request["UserData"].is_object() ? request["UserData"] : Json::object();
    const Json operationData = request.contains("OperationData") && request["OperationData"].is_object()
                                   ? request["OperationData"]
                                   : Json::object();
    Login login = LogIn(userData);

    bool hasData = false;
    Json content;
    if (login.conflict != None && writes.contains(operation)) {
        content = Json::object();
    } else {
        content = Operation(operation, login, operationData, hasData);
    }
    // The operation has been carried out by now; only its data is held back from the answer.
    if (fault == Fault::UserDataOnly) hasData = false;

    // Built after the operation on purpose: solveconflict clears the conflict and changes the
    // user, and its own answer must already report the new state.
    Json answer{{"Status", handled},
                {"LoginStatus", login.conflict == None ? LoginOK : LoginConflict},
                {"Message", login.conflict == None ? "" : "the user is in conflict"},
                {"OperationStatus", hasData ? OK : UserDataOnly},
                {"Content", {{"UserData", UserRecord(*login.user)}}}};
    if (hasData) answer["Content"]["OperationData"] = content;
    return answer;
}

Json* BackendStore::FindUser(const std::string& key, const std::string& value) {
    // Without this, a login that sends no account would match the first user stored without one.
    if (value.empty()) return nullptr;
    for (Json& user : data["users"]) {
        if (Text(user, key.c_str()) == value) return &user;
    }
    return nullptr;
}

BackendStore::Login BackendStore::LogIn(const Json& userData) {
    const std::string guid = Text(userData, "GUID");
    const std::string installID = Text(userData, "InstallID");
    const std::string gameCenterID = Text(userData, "GameCenterId");
    const std::string version = Text(userData, "AppVersion");

    Login login{.userData = userData};
    // From the surest mark to the weakest. The device counts only if no GUID was sent: an unknown
    // GUID from a known device gives a new user, while an empty one finds the device's user.
    login.user = FindUser("GUID", guid);
    if (!login.user) login.user = FindUser("GameCenterId", gameCenterID);
    if (!login.user && guid.empty()) login.user = FindUser("InstallID", installID);
    if (!login.user) {
        data["users"].push_back(Json{{"GameCenterId", gameCenterID},
                                     {"GUID", NewGuid()},
                                     {"InstallID", installID},
                                     {"PlayerName", Text(userData, "PlayerName")},
                                     {"AppVersion", version},
                                     {"Segment", Number(userData, "Segment")},
                                     {"Inventory", ""}});
        // Taken after push_back, which may move the whole array. The new user keeps the GUID made
        // here, not the one sent, and can't be in conflict yet.
        login.user = &data["users"].back();
        return login;
    }

    Json& user = *login.user;
    const std::string knownGameCenterID = Text(user, "GameCenterId");
    // One conflict is reported at a time: another account goes before another device, and that
    // before an older version. An account missing on either side is no conflict.
    if (!gameCenterID.empty() && !knownGameCenterID.empty() && gameCenterID != knownGameCenterID) {
        login.conflict = UserChange;
    } else if (Text(user, "InstallID") != installID) {
        login.conflict = DeviceChange;
    } else if (IsOlder(version, Text(user, "AppVersion"))) {
        login.conflict = Update;
    } else {
        // Only a login without conflict updates the record. An account is filled in once and then
        // kept, and an empty version leaves the known one.
        if (knownGameCenterID.empty()) user["GameCenterId"] = gameCenterID;
        user["PlayerName"] = Text(userData, "PlayerName");
        user["Segment"] = Number(userData, "Segment");
        if (!version.empty()) user["AppVersion"] = version;
    }
    return login;
}

Json BackendStore::Operation(const std::string& operation, Login& login, const Json& request, bool& hasData) {
    Json& user = *login.user;
    const int track = Number(request, "Track");
    const int version = Number(request, "TrackVersion");
    // Assumed for all operations; the branches with nothing to return take it back.
    hasData = true;

    if (operation == "gettime") {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // Nanoseconds since 1970 divided by 100 are ticks: one second after the epoch adds
        // 10,000,000 to the offset.
        return {{"Ticks", unixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100}};
    }
    if (operation == "checkconflict") {
        return {{"ConflictType", login.conflict}, {"GUID", user["GUID"]}, {"Inventory", user["Inventory"]}};
    }
    if (operation == "solveconflict") {
        // Whichever side's data is kept, this device and this account are the user's from now on; keeping the server's
        // data is up to the game, which has it from checkconflict.
        user["InstallID"] = Text(login.userData, "InstallID");
        if (login.conflict == UserChange) user["GameCenterId"] = Text(login.userData, "GameCenterId");
        // Only the reported conflict is settled. After a UserChange the stored version stays, so
        // an older game meets an Update conflict at its next call.
        if (login.conflict == Update) user["AppVersion"] = Text(login.userData, "AppVersion");
        login.conflict = None;
        hasData = false;
        return Json::object();
    }
    if (operation == "saveinventory") {
        user["Inventory"] = Text(request, "Inventory");
        hasData = false;
        return Json::object();
    }
    if (operation == "saverace") return {{"RaceId", StoreRace(request.value("Race", Json::object()), user)["Id"]}};
    if (operation == "saveprogress") {
        const Json race = StoreRace(request.value("Race", Json::object()), user);
        user["Inventory"] = Text(request, "Inventory");
        data["progress"].push_back({{"GUID", user["GUID"]}, {"RaceId", race["Id"]}, {"Inventory", user["Inventory"]}});
        return {{"Success", true}};
    }
    if (operation == "getrace") {
        // A missing id becomes 0, which matches no race because ids start at 1.
        const std::int64_t id = request.value("RaceId", std::int64_t{0});
        for (const Json& race : data["races"]) {
            if (race["Id"] == id) return {{"Race", race["Race"]}};
        }
        hasData = false;
        return Json::object();
    }

    const Json ranked = Ranked(track, version);
    if (operation == "getfastestrace" || operation == "getleaderboardchallenge") {
        const double percent = request.value("PositionAsPercent", 0.0);
        if (ranked.empty()) {
            hasData = false;
            return Json::object();
        }
        const auto count = static_cast<double>(ranked.size());
        // Turns a percentage into an index, rounding up: 10 percent of 25 races is 2.5, so 3,
        // which is index 2. 0 percent would give -1 and is held at the first race; 100 percent
        // gives the last.
        const auto index = operation == "getfastestrace"
                               ? 0
                               : std::clamp(static_cast<int>(std::ceil(percent / 100.0 * count)) - 1, 0,
                                            static_cast<int>(ranked.size()) - 1);
        return {{"Race", ranked[static_cast<std::size_t>(index)]["Race"]}};
    }

    // getleaderboard
    const int percent = Number(request, "PositionAsPercent");
    const int count = static_cast<int>(ranked.size());
    // The values for a user without a finished race on this track; the loop below replaces them if
    // it finds one.
    Json answer{{"Track", track},     {"TrackVersion", version}, {"PositionAsPercent", percent},
                {"RaceCount", count}, {"UserPosition", -1},      {"UserTime", 0},
                {"UserRaceId", 0},    {"Races", Json::array()}};
    for (int i = 0; i < count; ++i) {
        if (ranked[i]["UserGUID"] != user["GUID"]) continue;
        answer["UserPosition"] = i + 1;
        answer["UserTime"] = ranked[i]["Race"]["Time"];
        answer["UserRaceId"] = ranked[i]["Id"];
        // The list is sorted by time, so the user's first row is their best.
        break;
    }
    // Puts the wanted place in the middle of ten rows. With 40 races, 50 percent gives 20 - 5 =
    // 15, so places 16 to 25; 100 percent gives 35, held at 30, so places 31 to 40. A negative
    // percentage asks for the top, and with fewer than ten races all are listed.
    const int middle = percent < 0 ? 0 : static_cast<int>(std::lround(percent / 100.0 * count)) - leaderboardRows / 2;
    const int first = std::clamp(middle, 0, std::max(count - leaderboardRows, 0));
    for (int i = first; i < std::min(count, first + leaderboardRows); ++i) {
        answer["Races"].push_back({{"Position", i + 1},
                                   {"Time", ranked[i]["Race"]["Time"]},
                                   {"PlayerName", ranked[i]["Race"]["UserName"]},
                                   {"RaceId", ranked[i]["Id"]}});
    }
    return answer;
}

void BackendStore::SeedWorldRecords() {
    // 600 samples of 5 physics steps of 1/60 s: 50 s of recording.
    constexpr int samples = 600;
    constexpr double recordingTime = 50.0;
    // Not added to the users; StoreRace needs just these two fields.
    const Json user{{"GUID", "world-records-seed"}, {"PlayerName", "Seed"}};
    // One track per entry, numbered from 1. Each call appends five more races, whatever is stored
    // already.
    const double offsets[] = {0.0, -0.25, 0.5, 1.5, -3.5};
    std::string positions, still, up;
    for (int i = 0; i < samples; ++i) {
        const char* bar = i > 0 ? "|" : "";
        positions += bar + std::string("0,500,") + std::to_string(i * 100);
        still += bar + std::string("0,0,0");
        up += bar + std::string("0,1000,0");
    }
    int track = 1;
    for (const double offset : offsets) {
        const double gameTime = recordingTime + offset;
        char header[64];
        // The time in the record and the Time field below come from the same number: 49.750 here
        // is 49750 there. The offsets are exact in binary, so the cast to int loses nothing.
        std::snprintf(header, sizeof header, "1#1#0.00000#0.00000#%.3f#5#3#", gameTime);
        const std::string record = header + positions + "#5#3#" + still + "#5#3#" + up;
        StoreRace({{"UserName", "Seed"},
                   {"Track", track++},
                   {"TrackVersion", 1},
                   {"RaceType", 0},
                   {"Time", static_cast<int>(gameTime * 1000.0)},
                   {"RaceStatus", raceFinished},
                   {"RaceData", record}},
                  user);
    }
    Save();
}

Json BackendStore::StoreRace(Json race, const Json& user) {
    // The counter is part of the saved data and only rises, so ids stay unique after a restart.
    const std::int64_t id = data["nextRaceId"].get<std::int64_t>();
    data["nextRaceId"] = id + 1;
    race["Id"] = id;
    // The race is taken by value because the id and, if it brings no name, the player's name are
    // written into it.
    if (Text(race, "UserName").empty()) race["UserName"] = user["PlayerName"];
    Json stored{{"Id", id}, {"UserGUID", user["GUID"]}, {"Race", race}};
    data["races"].push_back(stored);
    return stored;
}

// Returns copies of the finished races of one track and version, fastest first. A user with
// several races appears several times. Races are stored in order of arrival and the sort is
// stable, so of two equal times the earlier one stays ahead.
Json BackendStore::Ranked(int track, int version) const {
    Json ranked = Json::array();
    for (const Json& race : data["races"]) {
        const Json& run = race["Race"];
        if (Number(run, "Track") == track && Number(run, "TrackVersion") == version &&
            Number(run, "RaceStatus") == raceFinished) {
            ranked.push_back(race);
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Json& a, const Json& b) {
        return Number(a["Race"], "Time") < Number(b["Race"], "Time");
    });
    return ranked;
}

void BackendStore::Save() const {
    if (!file) return;
    // Written beside the real file first, so a failed write throws before the rename and leaves
    // the old file whole.
    const std::string temporary = *file + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << data.dump(2) << '\n';
        if (!out.flush()) throw std::runtime_error("can't write " + temporary);
    }
    // Follows the end of the block, which closes the stream: some platforms refuse to rename a
    // file that is still open.
    std::filesystem::rename(temporary, *file);
}

}  // namespace Backend
