/*
 * Hands out a statement's values one at a time and removes each one taken, so that what is left at
 * the end can be reported as not understood. Values given by position wait under an empty name;
 * Positional, which Require calls first, names the earliest of them. The order of those calls
 * therefore decides which value each parameter gets.
 */
#include "gameplay/authoring/courses/Arguments.h"

#include <algorithm>
#include <utility>

#include "gameplay/authoring/courses/CourseError.h"

namespace Vessa::Courses {
namespace {

CourseError Unexpected(const NamedValue& argument) {
    return CourseError(argument.name.empty() ? "one value too many: " + argument.value.ToJson().Dump()
                                             : "unknown argument '" + argument.name + "'");
}

}  // namespace

Record::iterator Arguments::Locate(std::string_view name) {
    return std::find_if(values.begin(), values.end(), [&](const NamedValue& value) { return value.name == name; });
}

void Arguments::Positional(std::string_view name) {
    // If the name was given outright, the unnamed value keeps its place for a later call; one that
    // is never claimed ends up in the error for one value too many.
    if (const auto unnamed = Locate({}); unnamed != values.end() && !Find(values, name)) {
        unnamed->name = name;
    }
}

std::optional<Value> Arguments::Take(std::string_view name) {
    const auto found = Locate(name);
    if (found == values.end()) {
        return std::nullopt;
    }
    Value value = std::move(found->value);
    values.erase(found);
    return value;
}

std::optional<float> Arguments::TakeNumber(std::string_view name) {
    const auto value = Take(name);
    return value ? std::optional(static_cast<float>(value->Number())) : std::nullopt;
}

Value Arguments::Require(std::string_view name) {
    Positional(name);
    if (auto value = Take(name)) {
        return *std::move(value);
    }
    throw CourseError("'" + std::string(name) + "' must be given");
}

Record Arguments::TakeRest() {
    if (const auto unnamed = Locate({}); unnamed != values.end()) {
        throw Unexpected(*unnamed);
    }
    return std::exchange(values, {});
}

void Arguments::ExpectNoMore() const {
    if (!values.empty()) {
        throw Unexpected(values.front());
    }
}

}  // namespace Vessa::Courses
