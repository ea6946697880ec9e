// profile.json, the local account with its best scores.

#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/Lifetime.h"
#include "services/account/LocalProfile.h"

namespace {

std::string Contents(const std::string& name) {
    std::ifstream file(Fuzz::DataFolder() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Signs in as the game does, reports a score and gives what that wrote.
std::string ReportAndRead(Vessa::LocalProfile& profile) {
    static const Engine::Owner owner;
    bool isReported = false;
    profile.ReportScore(1, "fuzz", {owner, [&](bool reported) { isReported = reported; }});
    Fuzz::Require(isReported, "a signed-in player's score is kept");
    return Contents("profile.json");
}

}  // namespace

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    ClearData();
    WriteDataFile("profile.json", input);
    std::string written;
    {
        Vessa::LocalProfile profile;
        if (!profile.IsAuthenticated()) {
            // Until the next sign-in writes it, an unused file stays as it was.
            Require(Contents("profile.json") == input, "an unused profile is not overwritten");
            TakeMessages();
            return;
        }
        written = ReportAndRead(profile);
    }
    Vessa::LocalProfile again;
    Require(again.IsAuthenticated(), "what was written reads back", written);
    Require(ReportAndRead(again) == written, "what was written writes back the same", written);
    TakeMessages();
}
