#pragma once

// One step of a course or a motif, as it is written: a name and the texts of its arguments. They point into the text
// of their file, which the catalogue keeps.

#include <string>
#include <string_view>
#include <vector>

namespace Vessa::Courses {

/// Where something is written. It becomes "file:line" only when an error names it.
struct Place {
    const std::string* file = nullptr;  // kept by whoever keeps the text
    int line = 0;

    std::string Text() const;
};

struct Argument {
    std::string_view name;  // empty when it is given by position
    std::string_view expression;
};

struct Statement {
    std::string_view name;
    bool mirrored = false;
    std::vector<Argument> arguments;
    Place place;

    /// The statements of one line, less its comment, pointing into `line`. Throws a CourseError if a bracket is left
    /// open.
    static std::vector<Statement> ParseLine(std::string_view line, Place place);
};

}  // namespace Vessa::Courses
