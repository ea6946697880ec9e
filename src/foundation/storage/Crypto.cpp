/*
 * Offers two separate ways to protect a text, both resting on the string that
 * `GeneratePermaString` loads. The secured form stays readable and ends in a digest, which is
 * recomputed to check it. `Encrypt` wraps the text in a random prefix, a marker, a length header
 * and a salt before the cipher, and `Decrypt` peels these off again. The header counts UTF-16 code
 * units though the text is UTF-8, which the counting helpers bridge.
 */
#include "foundation/storage/Crypto.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/canvas/text/Utf8.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Cryptography.h"

namespace TelvaneX::Crypto {
namespace {

namespace Cryptography = Engine::Cryptography;

constexpr std::size_t tagLength = 32;

// What is encrypted: a random prefix, the marker, the salt's length in braces, the payload and the salt.
constexpr int prefixLength = 32;
constexpr std::string_view marker = "VessaSaltLengthFollowing";
constexpr int saltBytes = 32;

constexpr int obfuscationShift = 37;

struct Settings {
    std::string permaString;

    void Describe(Engine::Fields& fields) { fields("permaString", permaString); }
};

/// The format counts in UTF-16 code units, of which a character beyond the first plane takes two.
int TakeCodeUnits(std::string_view& text) {
    return Engine::Utf8::Take(text) > U'\uFFFF' ? 2 : 1;
}

int CountCodeUnits(std::string_view text) {
    int count = 0;
    while (!text.empty()) count += TakeCodeUnits(text);
    return count;
}

// Walks from the front until at most `count` units are left and keeps what was passed, so no
// character is cut in two. For "ab" and a character of two units, four in all, a count of 2 stops
// after "b" and gives "ab".
std::string_view WithoutLastCodeUnits(std::string_view text, int count) {
    std::string_view rest = text;
    for (int left = CountCodeUnits(text); left > count;) left -= TakeCodeUnits(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace

std::string GeneratePermaString() {
    return Engine::Assets::Load<Settings>("Settings/Crypto")->permaString;
}

std::string ConvertToSecuredText(std::string_view input) {
    const std::string payload(input);
    return payload + Cryptography::Md5Hex(payload + GeneratePermaString());
}

bool ConvertFromSecuredText(std::string_view input, std::string& output) {
    // An input shorter than a tag leaves an empty payload, whose 32-character tag can't equal it,
    // so it fails like an edited one.
    const std::string_view payload = input.substr(0, input.size() - std::min(input.size(), tagLength));
    const bool isIntact = ConvertToSecuredText(payload) == input;
    output = std::string(isIntact ? payload : "");
    return isIntact;
}

std::optional<std::string> ConvertFromSecuredText(std::string_view input) {
    std::string output;
    return ConvertFromSecuredText(input, output) ? std::optional(std::move(output)) : std::nullopt;
}

std::string Encrypt(std::string_view toEncrypt) {
    const std::string salt = GetSalt(saltBytes);
    // The doubled braces print literal ones, giving a header such as `{27}`. The number is needed
    // because the salt's length varies from call to call.
    const std::string plain =
        fmt::format("{}{}{{{}}}{}{}", RandomString(prefixLength), marker, CountCodeUnits(salt), toEncrypt, salt);
    return Cryptography::ToBase64(Cryptography::AesEncrypt(GetKey(), plain));
}

std::optional<std::string> Decrypt(std::string_view toDecrypt) {
    const std::string plain = Cryptography::AesDecrypt(GetKey(), Cryptography::FromBase64(toDecrypt));
    std::string_view rest = plain;
    // The prefix is ASCII, so its 32 characters are 32 bytes. The `min` keeps a shorter text from
    // being cut past its end.
    rest.remove_prefix(std::min<std::size_t>(prefixLength, rest.size()));
    if (!rest.starts_with(marker)) {
        Engine::Log::Error("ERROR: could not decrypt properly");
        return std::nullopt;
    }
    rest.remove_prefix(marker.size());

    const std::size_t headerEnd = rest.find('}');
    const bool hasBraces = rest.starts_with('{') && headerEnd != std::string_view::npos;
    const auto saltLength = hasBraces ? Engine::ParseNumber<int>(rest.substr(1, headerEnd - 1)) : std::nullopt;
    // Without a closing brace `headerEnd` is `npos`, and adding one wraps to zero: nothing is
    // removed, and the empty `saltLength` leads to the throw below.
    rest.remove_prefix(headerEnd + 1);
    if (!saltLength || *saltLength > CountCodeUnits(rest))
        throw std::runtime_error("The cipher text's header is damaged");
    return std::string(WithoutLastCodeUnits(rest, std::max(*saltLength, 0)));
}

std::string GetKey() {
    return Cryptography::Md5Hex(GeneratePermaString());
}

std::string RandomString(int length) {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*<>+-=_";
    // Saving a file must not change what the game's rules draw next.
    static Engine::RandomGenerator generator(Engine::Clock::UtcNow().ticks);
    std::string text;
    while (std::ssize(text) < length) text += alphabet[generator.Next() % alphabet.size()];
    return text;
}

std::string GetSalt(int max) {
    std::string bytes;
    // Zero bytes are dropped, and the next round asks only for as many as are missing: two zeros
    // among 32 lead to a draw of two more.
    while (std::ssize(bytes) < max) {
        bytes += Cryptography::SecureRandomBytes(static_cast<std::size_t>(max) - bytes.size());
        std::erase(bytes, '\0');
    }

    std::string salt;
    // Bytes that don't form a character become U+FFFD, so the salt is valid UTF-8 and is counted
    // alike when written and when read.
    for (std::string_view rest = bytes; !rest.empty();) {
        const std::string_view before = rest;
        const bool isBroken = Engine::Utf8::Take(rest) == U'\uFFFD';
        salt += isBroken ? "\uFFFD" : before.substr(0, before.size() - rest.size());
    }
    return salt;
}

std::u16string Obfuscate(std::u16string input) {
    return Caesar(std::move(input), obfuscationShift);
}

std::u16string Deobfuscate(std::u16string input) {
    return Caesar(std::move(input), -obfuscationShift);
}

std::u16string Caesar(std::u16string source, int shift) {
    constexpr int highestUnit = 0xFFFF;
    for (char16_t& unit : source) {
        // An `int` can hold a sum outside the 16-bit range until it is wrapped. With a shift of
        // 37, "A" (65) becomes "f" (102).
        int value = unit + shift;
        if (value > highestUnit) value -= highestUnit;
        if (value < 0) value += highestUnit;
        unit = static_cast<char16_t>(value);
    }
    return source;
}

}  // namespace TelvaneX::Crypto
