#pragma once

// One step of a course or a motif, as it is written: a name and the texts of its arguments.

#include <string>
#include <string_view>
#include <vector>

namespace Vessa::Courses {

struct Argument {
    std::string name;  // empty when it is given by position
    std::string expression;
};

struct Statement {
    std::string name;
    bool mirrored = false;
    std::vector<Argument> arguments;
    std::string place;  // "file:line", for errors

    /// The statements of one line, less its comment. Throws a CourseError if a bracket is left open.
    static std::vector<Statement> ParseLine(std::string_view line, const std::string& place);
};

}  // namespace Vessa::Courses
