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

}  // namespace Engine
