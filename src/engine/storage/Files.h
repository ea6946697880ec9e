#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files on the user's disk.
namespace Engine::Files {

/// Nothing when there is no such file or it can't be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces the file in one step, making its folders if need be. A failure throws `std::system_error` and leaves the
/// old file whole.
void Write(const std::string& path, std::string_view bytes);

/// Adds the bytes at the end of the file, which is made when it is missing. A failure throws `std::system_error`.
void Append(const std::string& path, std::string_view bytes);

}  // namespace Engine::Files
