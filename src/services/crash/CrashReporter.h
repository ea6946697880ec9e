#pragma once

#include <string_view>

namespace Vessa {

/// Keeps the context that would go with a crash report.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace Vessa
