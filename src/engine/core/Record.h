#pragma once

// Saved records: compact JSON in the order of their `Describe`, with enumerations as numbers.

#include "engine/core/Fields.h"

namespace Engine {

template <class Record>
std::string WriteRecord(const Record& record) {
    return WriteValue(record).Dump();
}

/// Overwrites the fields that `text` holds. When it does not parse, or a value has the wrong type,
/// the result is false and the record stays as it was.
template <class Record>
[[nodiscard]] bool ReadRecord(std::string_view text, Record& record) {
    try {
        Record read = record;
        ReadValue(read, Json::Parse(text), {.strict = false});
        record = std::move(read);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

/// Overwrites the fields that `text` holds, one by one: a field that can't be used keeps its value, and is named in
/// `problems` with what was wrong. False, with the record as it was, only when the text does not parse or is no
/// object.
template <class Record>
[[nodiscard]] bool ReadRecord(std::string_view text, Record& record, std::vector<std::string>& problems) {
    try {
        Record read = record;
        std::vector<std::string> found;
        ReadValue(read, Json::Parse(text), {.strict = false, .problems = &found});
        record = std::move(read);
        problems.insert(problems.end(), found.begin(), found.end());
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace Engine
