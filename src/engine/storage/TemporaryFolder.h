#pragma once

#include <string>

namespace Engine {

/// A fresh, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    [[nodiscard]] const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace Engine
