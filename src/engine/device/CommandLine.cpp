/*
 * Wraps a CLI11 parser that callers fill through the Add methods before they call Parse. Callbacks
 * and bound variables are touched while Parse runs, and parse errors end there as an exit code.
 */
#include "engine/device/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

namespace Engine {

struct CommandLine::Parser : CLI::App {
    using App::App;
};

CommandLine::CommandLine(const std::string& description, const std::string& version)
    : parser(std::make_unique<Parser>(description)) {
    parser->set_version_flag("--version", version);
}

// Defined here, where Parser is complete, because unique_ptr must be able to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            std::function<bool(const std::string&)> take) {
    // Holds copies of the names, since it runs in Parse, when the caller's strings may be gone.
    // Its throw surfaces there as a ParseError.
    const auto read = [name, valueName, take = std::move(take)](const std::string& value) {
        if (!take(value)) throw CLI::ValidationError(name, fmt::format("\"{}\" is not a valid {}", value, valueName));
    };
    parser->add_option_function<std::string>(name, read, help)->type_name(valueName);
}

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            std::string& value) {
    // Parse writes through this reference, so the variable must live until then.
    parser->add_option(name, value, help)->type_name(valueName);
}

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& value) {
    parser->add_flag(name, value, help);
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    constexpr int usageError = 2;
    try {
        parser->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it has to be caught first. Help and version arrive
        // here.
        return parser->exit(request);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return usageError;
    }
}

}  // namespace Engine
