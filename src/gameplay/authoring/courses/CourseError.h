#pragma once

// A fault in a course file, and the place where it was found.

#include "engine/core/Json.h"

namespace Vessa::Courses {

class CourseError : public Engine::DataError {
public:
    using DataError::DataError;

    /// The same fault, seen from the statement that led to it.
    CourseError Within(const std::string& place) const { return CourseError(place + ": " + what()); }
};

}  // namespace Vessa::Courses
