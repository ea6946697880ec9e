/*
 * Wraps file system calls so that their failures reach the caller as a plain result: exceptions
 * are caught, or the overloads that take an `error_code` are used.
 */
#include "foundation/storage/FileHandler.h"

#include <filesystem>

#include "engine/storage/Files.h"

namespace Vessa::FileHandler {

namespace fs = std::filesystem;

bool SaveFile(std::string_view filePath, std::string_view fileName, std::string_view content) {
    try {
        Engine::Files::Write(fs::path(filePath) / fileName, content);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> LoadFile(std::string_view filePath, std::string_view fileName) {
    try {
        return Engine::Files::Read(fs::path(filePath) / fileName);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool DeleteFile(std::string_view filePath, std::string_view fileName) {
    const fs::path path = fs::path(filePath) / fileName;
    std::error_code error;
    // `remove` would delete an empty folder too, so the path must first prove to be a plain file.
    return fs::is_regular_file(path, error) && fs::remove(path, error);
}

bool ClearFolder(std::string_view folderPath) {
    try {
        // Takes subfolders with their contents but leaves the folder itself. A failure midway
        // gives false with the entries before it already gone.
        for (const fs::directory_entry& entry : fs::directory_iterator(folderPath)) fs::remove_all(entry.path());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> ListFiles(std::string_view folderPath) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folderPath, error), end; !error && it != end; it.increment(error)) {
        // An entry whose kind can't be read is skipped, as `increment` sets `error` anew; a failed
        // step ends the list with the names found so far.
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    }
    return names;
}

}  // namespace Vessa::FileHandler
