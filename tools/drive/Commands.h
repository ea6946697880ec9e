#pragma once

#include <initializer_list>
#include <string_view>

#include "Arguments.h"
#include "Driver.h"

namespace Drive {

struct Command {
    /// One word or several, like "until state".
    std::string_view name;
    void (*run)(Driver& driver, Arguments& arguments);
};

/// Each file of commands lists its own: `const bool added = AddCommands({{"wait", Wait}});`.
bool AddCommands(std::initializer_list<Command> commands);

/// Runs one line of a script.
void RunLine(Driver& driver, std::string_view line);

}  // namespace Drive
