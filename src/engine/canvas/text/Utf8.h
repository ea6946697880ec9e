#pragma once

#include <string>
#include <string_view>

/// Reads and cuts UTF-8 text by whole characters.
namespace Engine::Utf8 {

/// Takes the first character off a text that is not empty. A broken sequence reads as U+FFFD.
char32_t Take(std::string_view& text);

int Length(std::string_view text);

/// The first `characters` characters, or all of a shorter text.
std::string_view Prefix(std::string_view text, int characters);

}  // namespace Engine::Utf8
