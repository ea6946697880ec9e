#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Protects texts that the game stores or sends: a tag that shows an edit, and a cipher.
/// Both rest on the secret in the asset "Settings/Crypto". Changing it makes every existing save read as edited.
namespace TelvaneX::Crypto {

/// The secret.
std::string GeneratePermaString();

/// The text followed by its 32-character tag.
std::string ConvertToSecuredText(std::string_view input);
/// False, with an empty `output`, when the tag is missing or does not fit the text.
bool ConvertFromSecuredText(std::string_view input, std::string& output);
/// The same, as the text or nothing.
std::optional<std::string> ConvertFromSecuredText(std::string_view input);

}  // namespace TelvaneX::Crypto
