#include "services/DataFile.h"

#include <filesystem>
#include <fstream>

#include "engine/device/Application.h"
#include "foundation/storage/FileHandler.h"

namespace Vessa {
namespace {

const std::string& Folder() {
    return Engine::Application::Current().dataPath;
}

}  // namespace

Engine::Json DataFile::ReadObject() {
    const std::optional<std::string> text = FileHandler::LoadFile(Folder(), name);
    if (!text) return {};
    const std::optional<Engine::Json> json = Engine::Json::TryParse(*text);
    if (json && json->IsObject()) return *json;
    WarnOnce("holds no JSON object, and is ignored");
    return {};
}

bool DataFile::Write(const Engine::Json& json) {
    const bool written = FileHandler::SaveFile(Folder(), name, json.Dump(2) + '\n');
    if (!written) WarnOnce("cannot be written");
    return written;
}

void DataFile::AppendLine(std::string_view line, std::uintmax_t maxBytes) {
    const std::string path = Folder() + '/' + name;
    std::error_code failure;
    if (const auto size = std::filesystem::file_size(path, failure); !failure && size + line.size() >= maxBytes) {
        std::filesystem::rename(path, path + ".old", failure);
        if (failure) return WarnOnce("is full and cannot be set aside");
    }
    std::ofstream file(path, std::ios::app);
    if (!(file << line << '\n' << std::flush)) WarnOnce("cannot be written");
}

// Only once, since a warning is itself reported through one of these files.
void DataFile::WarnOnce(std::string_view problem) {
    if (!std::exchange(hasWarned, true)) Engine::Log::Warning("{}/{} {}", Folder(), name, problem);
}

}  // namespace Vessa
