#include "engine/storage/FailedWrites.h"

#include <algorithm>
#include <map>

namespace Engine::FailedWrites {
namespace {

namespace fs = std::filesystem;

struct Failure {
    std::error_code reason;
    Log::Level level;
    /// Whether this file's own line was logged, or another's in its folder stood for it.
    bool said;
};

/// The files that failed at their last write, by their full path.
std::map<fs::path, Failure>& Failing() {
    static std::map<fs::path, Failure> failing;
    return failing;
}

}  // namespace

void Report(const fs::path& file, const std::error_code& reason, Log::Level level) {
    const fs::path path = fs::absolute(file).lexically_normal();
    auto& failing = Failing();
    if (const auto found = failing.find(path); found != failing.end() && found->second.reason == reason) return;
    const bool saidForFolder = std::ranges::any_of(failing, [&](const auto& entry) {
        const auto& [other, failure] = entry;
        return failure.said && other.parent_path() == path.parent_path() && failure.reason == reason &&
               failure.level >= level;
    });
    failing.insert_or_assign(path, Failure{reason, level, !saidForFolder});
    if (!saidForFolder) Log::Write(level, fmt::format("Cannot save {}: {}", path.string(), reason.message()));
}

void Written(const fs::path& file) {
    Failing().erase(fs::absolute(file).lexically_normal());
}

}  // namespace Engine::FailedWrites
