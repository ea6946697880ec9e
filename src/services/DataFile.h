#pragma once

#include <cstdint>

#include "engine/core/Json.h"

namespace Vessa {

/// A file of the local services in the data folder. None of them is worth an error: a failure to write one is a
/// warning, said once until the file is written again.
class DataFile {
public:
    explicit DataFile(std::string fileName) : name(std::move(fileName)) {}

    /// Null when the file is missing, and also, with a warning, when it holds no JSON object.
    Engine::Json ReadObject();
    bool Write(const Engine::Json& json);
    /// Past `maxBytes` the file becomes "<name>.old" and starts again, so the two never grow beyond twice that.
    void AppendLine(std::string_view line, std::uintmax_t maxBytes);

private:
    [[nodiscard]] std::string Path() const;

    std::string name;
    bool hasWarned = false;
};

}  // namespace Vessa
