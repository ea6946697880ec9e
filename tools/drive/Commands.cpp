#include "Commands.h"

#include <map>

#include "engine/core/Format.h"

namespace Drive {
namespace {

/// In falling order, so that "until state" is tried before a plain "until".
auto& Known() {
    static std::map<std::string_view, Command, std::greater<>> known;
    return known;
}

}  // namespace

bool AddCommands(std::initializer_list<Command> commands) {
    for (const Command& command : commands) Known().emplace(command.name, command);
    return true;
}

void RunLine(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    for (const auto& [name, command] : Known()) {
        if (!arguments.Take(name)) continue;
        command.run(driver, arguments);
        if (!arguments.IsEmpty()) throw Failure(fmt::format("\"{}\" is one argument too many", arguments.Word()));
        return;
    }
    throw Failure("unknown command");
}

}  // namespace Drive
