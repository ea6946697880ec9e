#pragma once

#include "engine/core/DateTime.h"
#include "services/DataFile.h"
#include "services/crash/CrashReporter.h"

namespace Vessa {

/// Writes breadcrumbs and keys to the data folder at once, so that they are there after a crash.
class LocalCrashReporter final : public CrashReporter {
public:
    void Log(std::string_view message) override {
        breadcrumbs.AppendLine(Engine::Clock::UtcNow().ToIsoString().append(" ").append(message), maxBreadcrumbBytes);
    }

    void SetCustomKey(std::string_view key, std::string_view value) override {
        if (keys[key] != Engine::Json(value)) keysFile.Write(keys.Set(key, value));
    }

private:
    static constexpr std::uintmax_t maxBreadcrumbBytes = 64 << 10;

    DataFile breadcrumbs{"breadcrumbs.log"};
    DataFile keysFile{"crash-keys.json"};
    Engine::Json keys;
};

}  // namespace Vessa
