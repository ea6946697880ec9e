/*
 * Computes MD5 with its own code and hands AES, Base64 and random bytes to OpenSSL functions
 * looked up at run time. The OpenSSL headers serve for types only: calls go through the pointers
 * in Library, which Crypto() loads on first use. Md5Hex cuts and pads its input and feeds the
 * blocks to Md5 in order, while both AES directions share RunAes. Require turns a failed step into
 * an exception, and the contexts are held by unique_ptr, so they are freed on that path too.
 */
#include "engine/storage/Cryptography.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/device/SharedLibrary.h"

namespace Engine::Cryptography {
namespace {

constexpr std::size_t md5Bytes = 16;
constexpr std::size_t aesKeyBytes = 32;
constexpr std::size_t aesBlockBytes = 16;

// The values are those that EVP_CipherInit_ex takes for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// The system's cryptography library, opened at the first cipher, Base64 or random bytes: the digest, which every
/// start takes of the player's inventory, is our own, so a run that needs nothing else never maps the library.
struct Library {
    // Must stay the first member: members are initialized in the order of declaration, and each
    // lookup below uses it. It also has to live as long as the pointers are called.
    SharedLibrary library{"libcrypto.so.3"};
    decltype(&EVP_CIPHER_CTX_new) cipherNew = library.Find<decltype(&EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new");
    decltype(&EVP_CIPHER_CTX_free) cipherFree = library.Find<decltype(&EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free");
    decltype(&EVP_CipherInit_ex) cipherInit = library.Find<decltype(&EVP_CipherInit_ex)>("EVP_CipherInit_ex");
    decltype(&EVP_CipherUpdate) cipherUpdate = library.Find<decltype(&EVP_CipherUpdate)>("EVP_CipherUpdate");
    decltype(&EVP_CipherFinal_ex) cipherFinal = library.Find<decltype(&EVP_CipherFinal_ex)>("EVP_CipherFinal_ex");
    decltype(&EVP_aes_256_ecb) aes256Ecb = library.Find<decltype(&EVP_aes_256_ecb)>("EVP_aes_256_ecb");
    decltype(&EVP_EncodeBlock) encodeBlock = library.Find<decltype(&EVP_EncodeBlock)>("EVP_EncodeBlock");
    decltype(&EVP_ENCODE_CTX_new) decoderNew = library.Find<decltype(&EVP_ENCODE_CTX_new)>("EVP_ENCODE_CTX_new");
    decltype(&EVP_ENCODE_CTX_free) decoderFree = library.Find<decltype(&EVP_ENCODE_CTX_free)>("EVP_ENCODE_CTX_free");
    decltype(&EVP_DecodeInit) decodeInit = library.Find<decltype(&EVP_DecodeInit)>("EVP_DecodeInit");
    decltype(&EVP_DecodeUpdate) decodeUpdate = library.Find<decltype(&EVP_DecodeUpdate)>("EVP_DecodeUpdate");
    decltype(&EVP_DecodeFinal) decodeFinal = library.Find<decltype(&EVP_DecodeFinal)>("EVP_DecodeFinal");
    decltype(&RAND_bytes) randomBytes = library.Find<decltype(&RAND_bytes)>("RAND_bytes");
};

const Library& Crypto() {
    // Built once, on the first call, even when threads race for it. If the constructor throws, the
    // next call tries again.
    static const Library library;
    return library;
}

/// MD5 as RFC 1321 has it: 64-byte blocks, the words little-endian.
class Md5 {
public:
    static constexpr std::size_t blockBytes = 64;

    // Mixes exactly 64 bytes into the state. Each block builds on the state the last one left, so
    // blocks must come in message order.
    void Add(const unsigned char* block) {
        // The whole part of |sin(i + 1)| · 2³², and how far each step turns its word.
        static constexpr std::array<std::uint32_t, 64> sines = {
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        // Four amounts for each round, used in rotation: step 17 is in round 1 and takes entry 1 *
        // 4 + 1 = 5, a turn by 9 bits.
        static constexpr std::array<int, 16> turns = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

        std::array<std::uint32_t, 16> words{};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const unsigned char* const at = block + 4 * i;
            // Put together by shifts, so the machine's own byte order doesn't matter: the bytes 01
            // 02 03 04 give 0x04030201.
            words[i] = std::uint32_t{at[0]} | std::uint32_t{at[1]} << 8U | std::uint32_t{at[2]} << 16U |
                       std::uint32_t{at[3]} << 24U;
        }
        // Copies, because the state from before the block is added back after the last step.
        auto [a, b, c, d] = state;
        for (std::size_t step = 0; step < sines.size(); ++step) {
            const std::size_t round = step / 16;
            std::uint32_t mixed = 0;
            std::size_t word = 0;
            if (round == 0) {
                // Each bit of b picks the bit of c where it is 1 and that of d where it is 0.
                mixed = (b & c) | (~b & d);
                word = step;
            } else if (round == 1) {
                mixed = (d & b) | (~d & c);
                // Reduced modulo 16 where it is used: step 16 reads word 81 % 16 = 1, step 17 word
                // 86 % 16 = 6. Each round reads every word once, in its own order.
                word = 5 * step + 1;
            } else if (round == 2) {
                mixed = b ^ c ^ d;
                word = 3 * step + 5;
            } else {
                mixed = c ^ (b | ~d);
                word = 7 * step;
            }
            // Unsigned sums wrap at 2³², which is the arithmetic MD5 is defined in.
            mixed += a + sines[step] + words[word % 16];
            // The order matters: each word is handed on before it is overwritten, and b changes
            // last, after c has taken its old value.
            a = d;
            d = c;
            c = b;
            b += std::rotl(mixed, turns[round * 4 + step % 4]);
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }

    // Writes the state out low byte first: byte 5 is bits 8 to 15 of state[1]. It adds no padding,
    // so the padded tail must have gone through Add before.
    std::array<unsigned char, md5Bytes> Digest() const {
        std::array<unsigned char, md5Bytes> digest{};
        for (std::size_t i = 0; i < digest.size(); ++i) {
            digest[i] = static_cast<unsigned char>(state[i / 4] >> (8 * (i % 4)));
        }
        return digest;
    }

private:
    std::array<std::uint32_t, 4> state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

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
    // OpenSSL gets only a pointer to the key and reads 32 bytes from it, so the length has to be
    // checked here.
    Require(key.size() == aesKeyBytes, "An AES key must be 32 bytes long");
    const Library& crypto = Crypto();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(crypto.cipherNew(),
                                                                                  crypto.cipherFree);
    // The second null stands for the initialization vector, which ECB doesn't use.
    Require(context && crypto.cipherInit(context.get(), crypto.aes256Ecb(), nullptr, Bytes(key), nullptr,
                                         static_cast<int>(direction)) == 1,
            "AES is not available");

    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    std::string output(input.size() + aesBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The final step writes behind what the update wrote. When encrypting it emits the padded last
    // block; when decrypting it checks the padding and strips it, and fails if the input wasn't
    // made of whole blocks.
    Require(crypto.cipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), Length(input)) == 1 &&
                crypto.cipherFinal(context.get(), WritableBytes(output) + body, &tail) == 1,
            "The cipher text is damaged or the key is wrong");
    // Cuts off the spare room: 16 bytes of cipher text that hold 5 bytes of plain text end with a
    // body of 0 and a tail of 5.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Md5 md5;
    const auto* const data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Integer division rounds down to full blocks: of 150 bytes, 128 are mixed here and 22 go into
    // the tail.
    const std::size_t whole = bytes.size() / Md5::blockBytes * Md5::blockBytes;
    for (std::size_t at = 0; at < whole; at += Md5::blockBytes) md5.Add(data + at);

    // The rest, a one bit, zeros up to 8 bytes short of a block's end, and the length in bits: one block or two.
    std::array<unsigned char, 2 * Md5::blockBytes> tail{};
    const std::size_t rest = bytes.size() - whole;
    std::memcpy(tail.data(), data + whole, rest);
    tail[rest] = 0x80;
    // With 55 bytes left, 55 + 1 + 8 = 64 just fits one block; 56 need the second.
    const std::size_t tailBytes = rest + 1 + 8 <= Md5::blockBytes ? Md5::blockBytes : tail.size();
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    // The length goes low byte first into the last 8 bytes: a 3-byte message has 24 bits, so
    // tail[56] is 24 and the seven after it are 0.
    for (std::size_t i = 0; i < 8; ++i) tail[tailBytes - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t at = 0; at < tailBytes; at += Md5::blockBytes) md5.Add(tail.data() + at);
    // Two digits for each byte, so that 0x0a becomes "0a" and the text is always 32 characters
    // long.
    return fmt::format("{:02x}", fmt::join(md5.Digest(), ""));
}

std::string AesEncrypt(std::string_view key, std::string_view plain) {
    return RunAes(key, plain, Direction::Encrypt);
}

std::string AesDecrypt(std::string_view key, std::string_view cipher) {
    return RunAes(key, cipher, Direction::Decrypt);
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes begun make 4 characters, and the encoder also writes a closing zero byte,
    // hence the 1. For 4 bytes that is room for 9; the returned count of 8 then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(Crypto().encodeBlock(WritableBytes(text), Bytes(bytes), Length(bytes))));
    return text;
}

// Decodes in two steps. The update returns 0 once the text has ended and 1 while more could
// follow, so only a negative result is an error there. The final step fails when the characters
// don't fill their last group of four.
std::string FromBase64(std::string_view text) {
    const Library& crypto = Crypto();
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(crypto.decoderNew(),
                                                                                  crypto.decoderFree);
    Require(context != nullptr, "Base64 is not available");
    crypto.decodeInit(context.get());

    // Four characters give at most three bytes, so the length of the text is room enough.
    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    // The decoder takes a hyphen for the end of the text and would drop the rest in silence.
    Require(text.find('-') == std::string_view::npos &&
                crypto.decodeUpdate(context.get(), WritableBytes(bytes), &body, Bytes(text), Length(text)) >= 0 &&
                crypto.decodeFinal(context.get(), WritableBytes(bytes) + body, &tail) == 1,
            "The text is not valid Base64");
    bytes.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return bytes;
}

// Throws when the generator fails, so a caller doesn't get the zero-filled buffer in place of
// random bytes.
std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(Crypto().randomBytes(WritableBytes(bytes), Length(bytes)) == 1, "The system has no secure random source");
    return bytes;
}

}  // namespace Engine::Cryptography
