#pragma once

#include <string>
#include <string_view>

/// Aids for development.
namespace TelvaneX::DebugUtils {

/// The folder's tree as indented lines, with sizes in megabytes.
std::string ListDirectory(std::string_view path);

}  // namespace TelvaneX::DebugUtils
