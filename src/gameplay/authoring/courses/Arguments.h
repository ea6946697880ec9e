#pragma once

// The values given to one statement. Each is taken once, so whatever is left was not understood.

#include <optional>

#include "gameplay/authoring/courses/Value.h"

namespace Vessa::Courses {

class Arguments {
public:
    /// Values given by position have no name.
    explicit Arguments(Record values) : values(std::move(values)) {}

    /// Gives the next value that has no name this one, unless a value has it already.
    void Positional(std::string_view name);

    std::optional<Value> Take(std::string_view name);
    std::optional<float> TakeNumber(std::string_view name);
    float Number(std::string_view name, float fallback) { return TakeNumber(name).value_or(fallback); }
    /// The value of that name, or else the next by position; throws a CourseError if there is neither.
    Value Require(std::string_view name);

    /// All that is left, which must have names.
    Record TakeRest();
    /// Throws a CourseError if anything is left.
    void ExpectNoMore() const;

private:
    Record::iterator Locate(std::string_view name);

    Record values;
};

}  // namespace Vessa::Courses
