#pragma once

// The arithmetic of course files.

#include <optional>

#include "gameplay/authoring/courses/Value.h"

namespace Vessa::Courses {

/// What an expression can see.
class Context {
public:
    virtual ~Context() = default;
    virtual std::optional<Value> Lookup(std::string_view name) const = 0;
    /// From 0 up to 1.
    virtual double NextRandom() = 0;
};

/// Throws a CourseError if the text is not an expression.
Value Evaluate(std::string_view text, Context& context);

}  // namespace Vessa::Courses
