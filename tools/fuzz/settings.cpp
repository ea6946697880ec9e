// settings.json, as the store opens it at start-up.

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/storage/SettingsStore.h"

namespace {

namespace Store = Engine::SettingsStore;

std::string Contents(const std::string& name) {
    std::ifstream file(Fuzz::DataFolder() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

bool Exists(const std::string& name) {
    return std::filesystem::exists(Fuzz::DataFolder() + "/" + name);
}

/// Writes the store out, whatever it holds: a key that it lacks, set and taken away, leaves the values as they were,
/// with something to write.
void Flush() {
    std::string marker = "fuzz.flush";
    while (Store::HasKey(marker)) marker += '+';
    Store::SetInt(marker, 1);
    Store::DeleteKey(marker);
    Fuzz::Require(Store::Flush(), "the store can be written");
}

/// Opens the store on the data folder and writes it out again.
std::string OpenAndFlush() {
    Store::Open(Fuzz::DataFolder());
    Flush();
    return Contents("settings.json");
}

}  // namespace

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    ClearData();
    Store::Close();
    WriteDataFile("settings.json", input);
    Store::Open(DataFolder());
    const std::vector<std::string> keys = Store::Keys();
    if (Exists("settings.json.damaged-1") && !Exists("settings.json")) {
        // The whole file could not be read: it is kept as it was, and nothing of it is used.
        Require(Contents("settings.json.damaged-1") == input, "a damaged file is kept as it was");
        Require(keys.empty(), "a damaged file gives no values");
    } else if (Exists("settings.json.damaged-1")) {
        // Some values were left out: the file is copied aside whole.
        Require(Contents("settings.json.damaged-1") == input, "a file with values left out is kept as it was");
    }

    // What was read writes out as a file that reads back to the same values and writes the same again.
    Flush();
    const std::string written = Contents("settings.json");
    Store::Close();
    ClearData();
    WriteDataFile("settings.json", written);
    Require(OpenAndFlush() == written, "what the store wrote writes back the same", written);
    Require(Store::Keys() == keys, "what the store wrote reads back to the same keys", written);
    Require(!Exists("settings.json.damaged-1"), "what the store wrote reads whole", written);
    Store::Close();
    TakeMessages();
}
