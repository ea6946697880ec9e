#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Backend {

using Json = nlohmann::ordered_json;

/// How the server misbehaves on purpose, for the tests of the game's client.
enum class Fault { None, Unparsable, Status500, Silent, UserDataOnly };

/// The users, races and progress records that the server keeps, and the operations on them. Each call gets the envelope
/// that the game reads: `Status`, `LoginStatus`, `Message`, `OperationStatus` and `Content` with the user inside.
class BackendStore {
public:
    /// Without a file the store lives in memory only. A file that can't be read is an error, and is left as it is.
    explicit BackendStore(std::optional<std::string> file);

    /// `operation` is the last part of the path, such as "getrace". Gives the answer's HTTP status and body.
    std::pair<int, std::string> Handle(const std::string& operation, const std::string& body, Fault fault);

    /// Stores five fastest races on levels 1 to 5, version 1, whose stated game times stand 0, -0.25, +0.5, +1.5 and
    /// -3.5 s from the 50 s that their recordings last: what the world-record check is tried on.
    void SeedWorldRecords();

private:
    struct Login;

    Json Answer(const std::string& operation, const Json& request, Fault fault);
    Login LogIn(const Json& userData);
    Json* FindUser(const std::string& key, const std::string& value);
    Json Operation(const std::string& operation, Login& login, const Json& data, bool& hasData);
    Json StoreRace(Json race, const Json& user);
    Json Ranked(int track, int version) const;
    void Save() const;

    std::optional<std::string> file;
    Json data;
};

}  // namespace Backend
