/*
 * Reads and writes one named file in the application's data folder, as a JSON object or as a log
 * of lines. A write that fails with a system error is reported to FailedWrites instead of thrown,
 * and a success is passed on there too.
 */
#include "services/DataFile.h"

#include <filesystem>

#include "engine/device/Application.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Files.h"
#include "foundation/storage/FileHandler.h"

namespace Vessa {
namespace {

const std::string& Folder() {
    return Engine::Application::Current().dataPath;
}

}  // namespace

Engine::Json DataFile::ReadObject() {
    const std::optional<std::string> text = FileHandler::LoadFile(Folder(), name);
    // A file that can't be loaded gives an empty value without a warning.
    if (!text) return {};
    const std::optional<Engine::Json> json = Engine::Json::TryParse(*text);
    if (json && json->IsObject()) return *json;
    // Only once, since a warning is itself reported through one of these files.
    if (!std::exchange(hasWarned, true)) Engine::Log::Warning("{} holds no JSON object, and is ignored", Path());
    return {};
}

bool DataFile::Write(const Engine::Json& json) {
    try {
        Engine::Files::Write(Path(), json.Dump(2) + '\n');
        Engine::FailedWrites::Written(Path());
        return true;
    } catch (const std::system_error& error) {
        Engine::FailedWrites::Report(Path(), error.code(), Engine::Log::Level::Warning);
        return false;
    }
}

void DataFile::AppendLine(std::string_view line, std::uintmax_t maxBytes) {
    const std::string path = Path();
    try {
        // With an error code, a file that does not exist yet skips the size test instead of
        // throwing.
        std::error_code noSize;
        // Leaves room for the line break: at a limit of 100, 90 bytes plus a line of 9 still fit,
        // but a line of 10 starts a new file.
        if (const auto size = std::filesystem::file_size(path, noSize); !noSize && size + line.size() >= maxBytes) {
            // Replaces an earlier ".old" file, so one older file is kept at most.
            std::filesystem::rename(path, path + ".old");
        }
        Engine::Files::Append(path, std::string(line) + '\n');
        Engine::FailedWrites::Written(path);
    } catch (const std::system_error& error) {
        Engine::FailedWrites::Report(path, error.code(), Engine::Log::Level::Warning);
    }
}

std::string DataFile::Path() const {
    return Folder() + '/' + name;
}

}  // namespace Vessa
