/*
 * Reads files whole, and replaces them by renaming a synced draft over the old file.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/FileDescriptor.h"

namespace Engine::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since its size was taken fails here.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    // Made absolute first, since a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(path).parent_path());
    const std::string draft = path + ".new";
    try {
        const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        // Synced before the rename, so that the name doesn't come to stand for contents not yet on
        // disk.
        file.Sync();
        fs::rename(draft, path);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
}

void Append(const std::string& path, std::string_view bytes) {
    FileDescriptor(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

}  // namespace Engine::Files
