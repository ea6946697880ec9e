// A recorded run of a level as the player's data folder keeps it, read when a race picks its ghosts.

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Handler = Vessa::GameRecordsHandler;
namespace fs = std::filesystem;

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    const std::string folder = Handler::GetFilePath(1, 1, "race");
    Require(Handler::SaveFile(folder, "1", input), "a run can be written into the level's folder");
    const std::vector<Vessa::GameRecord> records = Handler::LoadGameRecordsFromLocal(1, 1, "race");
    for (const Vessa::GameRecord& record : records) {
        Require(record.isValid, "only valid runs are loaded");
        Require(!record.positions.empty() && !record.angularVelocities.empty() && !record.groundNormals.empty(),
                "a loaded run has samples in every channel");
        Require(
            record.positionRezolution > 0 && record.angularVelocityRezolution > 0 && record.groundNormalRezolution > 0,
            "a loaded run steps forward in every channel");
        const std::string text = record.Encode();
        const Vessa::GameRecord again(text);
        Require(again.isValid && again.Encode() == text, "a loaded run writes a text that reads back the same", text);
    }
    if (records.empty()) {
        // A run that can't be used leaves the level's folder, and is kept as it was beside it.
        const fs::path aside = fs::path(DataFolder()) / "GameRecordings.damaged" / fs::path(folder).filename() / "1";
        std::ifstream kept(aside, std::ios::binary);
        Require(!fs::exists(fs::path(folder) / "1"), "a run that can't be used is not read again");
        Require(std::string(std::istreambuf_iterator<char>(kept), {}) == input, "a run that can't be used is kept");
        fs::remove(aside);
    } else {
        Require(Handler::DeleteFile(folder, "1"), "the run's file can be removed");
    }
    TakeMessages();
}
