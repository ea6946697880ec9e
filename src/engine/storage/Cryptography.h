#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Digests, a block cipher, Base64 and secure random bytes. Byte sequences travel in strings.
/// Every function throws std::runtime_error when it cannot do its work.
namespace Engine::Cryptography {

/// The MD5 digest as 32 lowercase hexadecimal characters.
std::string Md5Hex(std::string_view bytes);

/// AES-256 in ECB mode with PKCS#7 padding. The key is 32 bytes long.
std::string AesEncrypt(std::string_view key, std::string_view plain);
std::string AesDecrypt(std::string_view key, std::string_view cipher);

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

std::string SecureRandomBytes(std::size_t count);

}  // namespace Engine::Cryptography
