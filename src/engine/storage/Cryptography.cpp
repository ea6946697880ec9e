#include "engine/storage/Cryptography.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Engine::Cryptography {
namespace {

constexpr std::size_t md5Bytes = 16;
constexpr std::size_t aesKeyBytes = 32;
constexpr std::size_t aesBlockBytes = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

std::string RunAes(std::string_view key, std::string_view input, Direction direction) {
    Require(key.size() == aesKeyBytes, "An AES key must be 32 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr,
                                         static_cast<int>(direction)) == 1,
            "AES is not available");

    std::string output(input.size() + aesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    Require(EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), Length(input)) == 1 &&
                EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail) == 1,
            "The cipher text is damaged or the key is wrong");
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, md5Bytes> digest{};
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1,
            "MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string AesEncrypt(std::string_view key, std::string_view plain) {
    return RunAes(key, plain, Direction::Encrypt);
}

std::string AesDecrypt(std::string_view key, std::string_view cipher) {
    return RunAes(key, cipher, Direction::Decrypt);
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), Length(bytes))));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  &EVP_ENCODE_CTX_free);
    Require(context != nullptr, "Base64 is not available");
    EVP_DecodeInit(context.get());

    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    // The decoder takes a hyphen for the end of the text and would drop the rest in silence.
    Require(text.find('-') == std::string_view::npos &&
                EVP_DecodeUpdate(context.get(), WritableBytes(bytes), &body, Bytes(text), Length(text)) >= 0 &&
                EVP_DecodeFinal(context.get(), WritableBytes(bytes) + body, &tail) == 1,
            "The text is not valid Base64");
    bytes.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(WritableBytes(bytes), Length(bytes)) == 1, "The system has no secure random source");
    return bytes;
}

}  // namespace Engine::Cryptography
