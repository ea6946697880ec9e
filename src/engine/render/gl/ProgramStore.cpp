/*
 * Keeps linked programs on disk, so that a later run can skip their compiling. Load and Save reach
 * the same file by hashing the driver's texts with both sources, and a file holds the binary's
 * format followed by its bytes. Beside these lie marks, files whose mere existence records that
 * something was done for a key. Without a folder the store is off: Load returns false, Save writes
 * nothing and no mark is found.
 */
#include "engine/render/gl/ProgramStore.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/storage/Cryptography.h"
#include "engine/storage/Files.h"

namespace Engine::gl::ProgramStore {
namespace {

std::mutex mutex;  // the rehearsal's threads keep and take back programs too
// No value means that the default is yet to be looked up; an empty string means that there is no
// folder.
std::optional<std::string> chosenFolder;

std::string DefaultFolder() {
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return fmt::format("{}/vessa/programs", caches);
    if (const char* home = std::getenv("HOME"); home && *home) return fmt::format("{}/.cache/vessa/programs", home);
    return {};
}

// Returns a copy, as SetFolder may replace the string on another thread once the lock is gone.
std::string Folder() {
    const std::scoped_lock lock(mutex);
    if (!chosenFolder) chosenFolder = DefaultFolder();
    return *chosenFolder;
}

/// Whether the driver can hand programs out and take them back at all.
bool DriverKeepsPrograms() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

std::string_view DriverText(GLenum name) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on an error, and a string_view must not be made from null.
    return value ? value : "";
}

/// A file for each driver and pair of sources: another driver's bytes would only be refused.
std::string FileFor(std::string_view vertex, std::string_view fragment) {
    const std::string folder = Folder();
    if (folder.empty() || !DriverKeepsPrograms()) return {};
    const std::string key =
        fmt::format("{}\n{}\n{}\n{}", DriverText(GL_RENDERER), DriverText(GL_VERSION), vertex, fragment);
    return fmt::format("{}/{}.program", folder, Cryptography::Md5Hex(key));
}

}  // namespace

std::optional<Binary> Parse(std::string_view file) {
    uint32_t format = 0;
    // Four bytes are the format alone, with no program after it, so a file needs at least five.
    if (file.size() <= sizeof(format)) return std::nullopt;
    std::memcpy(&format, file.data(), sizeof(format));
    return Binary{format, file.substr(sizeof(format))};
}

std::string Compose(GLenum format, std::string_view bytes) {
    const auto value = static_cast<uint32_t>(format);
    std::string file(sizeof(value), '\0');
    std::memcpy(file.data(), &value, sizeof(value));
    return file.append(bytes);
}

bool Load(GLuint program, std::string_view vertex, std::string_view fragment) {
    const std::string path = FileFor(vertex, fragment);
    if (path.empty()) return false;
    const std::optional<std::string> file = Files::Read(path);
    if (!file) return false;
    const std::optional<Binary> binary = Parse(*file);
    GLint linked = GL_FALSE;
    // A file too short to parse leaves the status false, and so is removed below like one that the
    // driver refuses.
    if (binary) {
        glProgramBinary(program, binary->format, binary->bytes.data(), static_cast<GLsizei>(binary->bytes.size()));
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
    }
    if (linked == GL_TRUE) return true;
    // Another build of the driver, or a damaged file: the sources are compiled, and kept again.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

void Save(GLuint program, std::string_view vertex, std::string_view fragment) {
    const std::string path = FileFor(vertex, fragment);
    GLint length = 0;
    // The length stays 0 without a path, so the next line covers both a store that is off and a
    // driver with nothing to give.
    if (!path.empty()) glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<char> bytes(static_cast<std::size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data());
    if (written <= 0) return;
    // Each writer has a draft of its own, as other runs and the rehearsal's threads may keep the same program at once;
    // what a crash leaves half written, the driver refuses. A full or read-only disk keeps nothing.
    static std::atomic<int> drafts{0};
    // The process number tells runs apart and the counter tells threads apart, as in
    // "<path>.1234.0.new". The draft lies beside its target, so the rename stays within one
    // folder.
    const std::string draft = fmt::format("{}.{}.{}.new", path, getpid(), drafts++);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    {
        std::ofstream file(draft, std::ios::binary | std::ios::trunc);
        const std::string contents = Compose(format, {bytes.data(), static_cast<std::size_t>(written)});
        file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Flushing brings out a failed write while the draft can still be dropped; a file that did
        // not open fails here too. The block then closes it before the rename.
        if (!file.flush()) error = std::make_error_code(std::errc::io_error);
    }
    // The rename replaces an older file in one step, so a reader finds either the old contents or
    // the new.
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) std::filesystem::remove(draft, error);
}

// The driver's cache directory is part of the name, so a mark made with one cache does not count
// for another. Unlike FileFor, this does not ask whether the driver can hand programs out.
std::string MarkFor(std::string_view key) {
    const std::string folder = Folder();
    if (folder.empty()) return {};
    const char* driverCache = std::getenv("MESA_SHADER_CACHE_DIR");
    const std::string all = fmt::format("{}\n{}\n{}\n{}", DriverText(GL_RENDERER), DriverText(GL_VERSION),
                                        driverCache ? driverCache : "", key);
    return fmt::format("{}/{}.rehearsed", folder, Cryptography::Md5Hex(all));
}

bool IsMarked(const std::string& mark) {
    std::error_code ignored;
    return !mark.empty() && std::filesystem::exists(mark, ignored);
}

void Mark(const std::string& mark) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(mark).parent_path(), ignored);
    // Opening is enough to create the file, and appending leaves one that exists as it is. An
    // empty path fails to open, which is ignored.
    std::ofstream file(mark, std::ios::binary | std::ios::app);
}

// Passing no value brings the default back at the next use, and passing an empty string turns the
// store off.
void SetFolder(std::optional<std::string> folder) {
    const std::scoped_lock lock(mutex);
    chosenFolder = std::move(folder);
}

}  // namespace Engine::gl::ProgramStore
