#pragma once

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}

enum class LogTypes : unsigned {
    None = 0,
    General = 1,
    SessionManager = 2,
    AdController = 4,
    CrashReport = 8,
    PlatformAccount = 16,
};

constexpr LogTypes operator|(LogTypes a, LogTypes b) {
    return static_cast<LogTypes>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Log lines that are switched on by kind, and cost nothing while they are off.
namespace Log {

using Builder = std::function<std::string()>;

inline LogTypes Enabled = LogTypes::None;

/// Always written.
void Msg(const Builder& builder);
/// `context` is the object that the line is about.
void Msg(LogTypes type, const Builder& builder, const Engine::SceneObject* context = nullptr);

}  // namespace Log
