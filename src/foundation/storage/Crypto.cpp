#include "foundation/storage/Crypto.h"

#include "engine/assets/Assets.h"
#include "engine/storage/Cryptography.h"

namespace TelvaneX::Crypto {
namespace {

namespace Cryptography = Engine::Cryptography;

constexpr std::size_t tagLength = 32;

struct Settings {
    std::string permaString;

    void Describe(Engine::Fields& fields) { fields("permaString", permaString); }
};

}  // namespace

std::string GeneratePermaString() {
    return Engine::Assets::Load<Settings>("Settings/Crypto")->permaString;
}

std::string ConvertToSecuredText(std::string_view input) {
    const std::string payload(input);
    return payload + Cryptography::Md5Hex(payload + GeneratePermaString());
}

bool ConvertFromSecuredText(std::string_view input, std::string& output) {
    const std::string_view payload = input.substr(0, input.size() - std::min(input.size(), tagLength));
    const bool isIntact = ConvertToSecuredText(payload) == input;
    output = std::string(isIntact ? payload : "");
    return isIntact;
}

std::optional<std::string> ConvertFromSecuredText(std::string_view input) {
    std::string output;
    return ConvertFromSecuredText(input, output) ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace TelvaneX::Crypto
