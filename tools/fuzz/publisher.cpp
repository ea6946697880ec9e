// publisher.json, which keeps the user id that the publisher's stand-in gave out.

#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/Json.h"
#include "services/publisher/LocalPublisher.h"

namespace {

std::string Contents(const std::string& name) {
    std::ifstream file(Fuzz::DataFolder() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    ClearData();
    WriteDataFile("publisher.json", input);
    Vessa::LocalPublisher publisher;
    const std::string id = publisher.GetUserID();
    const std::optional<Engine::Json> file = Engine::Json::TryParse(input);
    if (file && file->IsObject() && (*file)["userID"].IsString()) {
        Require(id == (*file)["userID"].AsString(), "a stored id is kept");
        Require(Contents("publisher.json") == input, "a file with an id is not rewritten");
    } else {
        // A new id, kept for the next start.
        Require(!id.empty(), "a new id is given out");
        Require(Vessa::LocalPublisher().GetUserID() == id, "the new id reads back");
    }
    TakeMessages();
}
