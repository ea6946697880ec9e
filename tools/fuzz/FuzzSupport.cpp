#include "FuzzSupport.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace Fuzz {
namespace {

struct Run {
    Engine::TemporaryFolder data;
    std::string programFolder;
    std::vector<std::string> messages;
    std::optional<Engine::Runtime> runtime;
};

// The engine is never shut down: statics that it makes on first use would be gone before it at exit. It stays
// reachable, so the leak checker does not count it; only its data folder is removed at the end.
Run& TheRun() {
    static Run& run = *std::make_unique<Run>().release();
    return run;
}

bool isWatching = false;

bool IsWithin(const fs::path& file, const fs::path& folder) {
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end();
}

fs::path Absolute(const char* name) {
    std::error_code error;
    return fs::absolute(name, error).lexically_normal();
}

/// Called by the wrappers below before each file operation.
void Check(const char* name, bool writes) {
    if (!isWatching || name == nullptr) return;
    // What follows opens files of its own; it must not come back here.
    isWatching = false;
    const fs::path file = Absolute(name);
    // libFuzzer itself writes the input that broke a rule or ran out of time.
    const std::string fileName = file.filename().string();
    for (const std::string_view finding : {"crash-", "timeout-", "oom-", "leak-", "slow-unit-"}) {
        if (fileName.starts_with(finding)) {
            isWatching = true;
            return;
        }
    }
    const Run& run = TheRun();
    const bool inData = IsWithin(file, fs::path(run.data.Path()).lexically_normal());
    const fs::path program(run.programFolder);
    const bool inContent = IsWithin(file, program / "assets") || IsWithin(file, program / "fonts");
    // The random generator and the configuration of the cryptography library, and the sanitizers' look at the process.
    const bool isSystem = file == "/dev/urandom" || IsWithin(file, "/usr/lib/ssl") || IsWithin(file, "/etc/ssl") ||
                          IsWithin(file, "/proc/self") || IsWithin(file, "/sys");
    if (writes && !inData) Fail("writes only inside the data folder", file.string());
    if (!writes && !inData && !inContent && !isSystem) {
        Fail("reads only the data folder and the assets", file.string());
    }
    isWatching = true;
}

bool Writes(int flags) {
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

bool Writes(const char* mode) {
    return mode != nullptr && std::string_view(mode).find_first_of("wa+") != std::string_view::npos;
}

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void Start() {
    Run& run = TheRun();
    Engine::Log::SetSink([](Engine::Log::Level level, std::string_view message) {
        if (level != Engine::Log::Level::Info) TheRun().messages.emplace_back(message);
    });
    run.programFolder = fs::canonical("/proc/self/exe").parent_path().string();
    run.runtime.emplace(Engine::RuntimeOptions{.name = "Vessa",
                                               .version = "2.0.0",
                                               .dataPath = run.data.Path(),
                                               .seed = 1,
                                               .now = Engine::DateTime::From({2027, 1, 15, 12})});
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(DataFolder(), ignored);
    });
    Prepare();
    TakeMessages();
}

const std::string& DataFolder() {
    return TheRun().data.Path();
}

void ClearData() {
    Engine::SettingsStore::DeleteAll();
    for (const auto& entry : fs::directory_iterator(DataFolder())) {
        // The store's lock stays with the folder itself.
        fs::remove_all(entry.path());
    }
}

void WriteDataFile(const std::string& name, std::string_view text) {
    std::ofstream(DataFolder() + "/" + name, std::ios::binary) << text;
}

void RunFrame() {
    TheRun().runtime->Step();
}

std::vector<std::string> TakeMessages() {
    return std::exchange(TheRun().messages, {});
}

void Fail(std::string_view rule, std::string_view detail) {
    isWatching = false;
    std::fprintf(stderr, "\n==FUZZ== broken rule: %.*s\n", static_cast<int>(rule.size()), rule.data());
    if (!detail.empty()) std::fprintf(stderr, "==FUZZ== %.*s\n", static_cast<int>(detail.size()), detail.data());
    for (const std::string& message : TheRun().messages) std::fprintf(stderr, "==FUZZ== logged: %s\n", message.c_str());
    std::fflush(stderr);
    std::abort();
}

FileWatch::FileWatch() {
    isWatching = true;
}

FileWatch::~FileWatch() {
    isWatching = false;
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FileWatch watch;
    Fuzz::Read({reinterpret_cast<const char*>(data), size});
    return 0;
}

// The file operations of the C library, each checked before it goes on. The standard library's streams and
// filesystem, SDL and the engine all come through these.
extern "C" {

int open(const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
    Fuzz::Check(name, Fuzz::Writes(flags));
    static auto* next = Fuzz::Next<int(const char*, int, ...)>("open");
    return next(name, flags, mode);
}

int open64(const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
    Fuzz::Check(name, Fuzz::Writes(flags));
    static auto* next = Fuzz::Next<int(const char*, int, ...)>("open64");
    return next(name, flags, mode);
}

int openat(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
    // Names relative to an open folder are those of a folder that was itself checked when it was opened.
    if (folder == AT_FDCWD || name[0] == '/') Fuzz::Check(name, Fuzz::Writes(flags));
    static auto* next = Fuzz::Next<int(int, const char*, int, ...)>("openat");
    return next(folder, name, flags, mode);
}

int openat64(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = static_cast<mode_t>(va_arg(arguments, int));
    va_end(arguments);
    if (folder == AT_FDCWD || name[0] == '/') Fuzz::Check(name, Fuzz::Writes(flags));
    static auto* next = Fuzz::Next<int(int, const char*, int, ...)>("openat64");
    return next(folder, name, flags, mode);
}

FILE* fopen(const char* name, const char* mode) {
    Fuzz::Check(name, Fuzz::Writes(mode));
    static auto* next = Fuzz::Next<FILE*(const char*, const char*)>("fopen");
    return next(name, mode);
}

FILE* fopen64(const char* name, const char* mode) {
    Fuzz::Check(name, Fuzz::Writes(mode));
    static auto* next = Fuzz::Next<FILE*(const char*, const char*)>("fopen64");
    return next(name, mode);
}

int rename(const char* from, const char* to) {
    Fuzz::Check(from, true);
    Fuzz::Check(to, true);
    static auto* next = Fuzz::Next<int(const char*, const char*)>("rename");
    return next(from, to);
}

int unlink(const char* name) {
    Fuzz::Check(name, true);
    static auto* next = Fuzz::Next<int(const char*)>("unlink");
    return next(name);
}

int remove(const char* name) {
    Fuzz::Check(name, true);
    static auto* next = Fuzz::Next<int(const char*)>("remove");
    return next(name);
}

int mkdir(const char* name, mode_t mode) {
    Fuzz::Check(name, true);
    static auto* next = Fuzz::Next<int(const char*, mode_t)>("mkdir");
    return next(name, mode);
}

}  // extern "C"
