#pragma once

// What an expression in a course file comes to: a number, a truth, a word, a list or a record.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Json.h"

namespace Vessa::Courses {

struct Value;
struct NamedValue;
using List = std::vector<Value>;
using Record = std::vector<NamedValue>;

struct Value {
    std::variant<double, bool, std::string, List, Record> content;

    /// A truth counts as 1 or 0. Throws a CourseError for anything else that is not a number.
    double Number() const;
    const std::string& Word() const;
    bool IsWord(std::string_view word) const;
    Engine::Json ToJson() const;
};

struct NamedValue {
    std::string name;
    Value value;
};

Engine::Json ToJson(const Record& record);

/// The latest entry of that name.
const Value* Find(const Record& record, std::string_view name);

}  // namespace Vessa::Courses
