// A recorded run of a level as the player's data folder keeps it, read when a race picks its ghosts.

#include "FuzzSupport.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Handler = Vessa::GameRecordsHandler;

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    const std::string folder = Handler::GetFilePath(1, 1, "race");
    Require(Handler::SaveFile(folder, "1", input), "a run can be written into the level's folder");
    for (const Vessa::GameRecord& record : Handler::LoadGameRecordsFromLocal(1, 1, "race")) {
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
    Require(Handler::DeleteFile(folder, "1"), "the run's file can be removed");
    TakeMessages();
}
