#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Protects texts that the game stores or sends: a tag that shows an edit, and a cipher.
/// Both rest on the secret in the asset "Settings/Crypto": twenty characters, every second one a blank. It is read
/// from there rather than worked out in code because every save and record already written is tagged with exactly
/// these characters. Changing it makes every existing save read as edited.
namespace TelvaneX::Crypto {

/// The secret.
std::string GeneratePermaString();

/// The text followed by its 32-character tag.
std::string ConvertToSecuredText(std::string_view input);
/// False, with an empty `output`, when the tag is missing or does not fit the text.
bool ConvertFromSecuredText(std::string_view input, std::string& output);
/// The same, as the text or nothing.
std::optional<std::string> ConvertFromSecuredText(std::string_view input);

/// Base64 of the text, padded at random on both sides and encrypted. It differs every time.
std::string Encrypt(std::string_view toEncrypt);
/// Nothing, with an error in the log, for a text that decrypts but was not written by `Encrypt`.
/// Throws `std::runtime_error` for one that is damaged.
std::optional<std::string> Decrypt(std::string_view toDecrypt);

/// The cipher's key.
std::string GetKey();
/// Letters, digits and symbols. Not fit for secrets.
std::string RandomString(int length);
/// That many secure random bytes, read as UTF-8.
std::string GetSalt(int max);

/// These hide a text from a glance and no more, by shifting its code units.
std::u16string Obfuscate(std::u16string input);
std::u16string Deobfuscate(std::u16string input);
std::u16string Caesar(std::u16string source, int shift);

}  // namespace TelvaneX::Crypto
