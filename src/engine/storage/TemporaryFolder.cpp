/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "engine/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace Engine {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "data-XXXXXX") {
    // mkdtemp replaces the six X characters in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine
