/*
 * Gives checked access to the variant inside a Value and writes values and records as JSON. Number
 * and Word throw a CourseError that quotes the value as JSON, while IsWord and Find report a
 * mismatch without throwing. Lists and records are written by recursion through ToJson.
 */
#include "gameplay/authoring/courses/Value.h"

#include "engine/core/Math.h"
#include "gameplay/authoring/courses/CourseError.h"

namespace Vessa::Courses {
namespace {

using Engine::Json;

struct JsonWriter {
    /// Whole numbers must be able to fill integer fields.
    Json operator()(double number) const {
        // 3.0 is written as 3, while 2.5 does not equal its rounded value and stays a fraction.
        const int whole = Math::RoundToInt(number);
        return number == whole ? Json(whole) : Json(number);
    }
    Json operator()(bool truth) const { return truth; }
    Json operator()(const std::string& word) const { return word; }

    Json operator()(const List& list) const {
        Json json = Json::Array();
        for (const Value& element : list) json.Append(element.ToJson());
        return json;
    }

    Json operator()(const Record& record) const { return ToJson(record); }
};

}  // namespace

double Value::Number() const {
    if (const auto* number = std::get_if<double>(&content)) {
        return *number;
    }
    if (const auto* truth = std::get_if<bool>(&content)) {
        return *truth ? 1.0 : 0.0;
    }
    throw CourseError(ToJson().Dump() + " is not a number, nor the name of one");
}

// The reference points into this value, so it must not outlive it.
const std::string& Value::Word() const {
    if (const auto* word = std::get_if<std::string>(&content)) {
        return *word;
    }
    throw CourseError(ToJson().Dump() + " is not a word");
}

// Any other type is simply not that word, so this can be asked before Number or Word.
bool Value::IsWord(std::string_view word) const {
    const auto* own = std::get_if<std::string>(&content);
    return own && *own == word;
}

Json Value::ToJson() const {
    return std::visit(JsonWriter{}, content);
}

Json ToJson(const Record& record) {
    Json json = Json::Object();
    for (const auto& [name, value] : record) json.Set(name, value.ToJson());
    return json;
}

const Value* Find(const Record& record, std::string_view name) {
    // Searching from the back lets an appended entry override an earlier one: with width 4 and
    // then width 6, the result is 6. The pointer is into the record and does not survive its
    // growth.
    for (auto entry = record.rbegin(); entry != record.rend(); ++entry) {
        if (entry->name == name) {
            return &entry->value;
        }
    }
    return nullptr;
}

}  // namespace Vessa::Courses
