#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Format.h"

/// The engine's log. An error is a fault of the program or its content: tests and play scripts fail on one.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

[[nodiscard]] int ErrorCount();

/// Info lines reach the terminal only when this is on.
void SetVerbose(bool verbose);

/// Takes the lines in place of the terminal; an empty sink gives them back to it.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

/// Logs the exception that is being handled as an error.
void CurrentException();

}  // namespace Engine::Log

namespace Engine {

/// Runs a callback so that its failure is logged and stops nothing else.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace Engine
