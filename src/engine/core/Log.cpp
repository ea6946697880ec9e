/*
 * Sends each line to the sink, or to stderr without one, and then raises `OnMessage`. Errors are
 * counted before either, so both see the new count.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <exception>

#include "engine/core/LogEvent.h"

namespace Engine::Log {
namespace {

int errorCount = 0;
bool isVerbose = false;
Sink currentSink;

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errorCount;
    if (currentSink) {
        // The sink gets info lines even when verbose is off.
        currentSink(level, message);
    } else if (level != Level::Info || isVerbose) {
        constexpr std::array labels{"info", "warning", "error"};
        fmt::print(stderr, "{}: {}\n", labels[static_cast<std::size_t>(level)], message);
    }
    OnMessage(level, message);
}

int ErrorCount() {
    return errorCount;
}

void SetVerbose(bool verbose) {
    isVerbose = verbose;
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void CurrentException() {
    try {
        // Rethrows to learn the type, so call this only inside a handler; with no exception in
        // flight, a bare `throw` ends the program.
        throw;
    } catch (const std::exception& exception) {
        Write(Level::Error, exception.what());
    } catch (...) {
        Write(Level::Error, "Unknown exception");
    }
}

}  // namespace Engine::Log
