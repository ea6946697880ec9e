#pragma once

// Text formatting for every floor: `fmt::format`. Numbers never depend on the user's locale.
#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Reads a whole text as a number; nothing when anything is left over. For int, long, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

}  // namespace Engine
