// A kept program of the driver, as a later run reads it back from the folder of the user's caches.

#include <cstdint>
#include <optional>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/render/gl/ProgramStore.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    namespace Store = Engine::gl::ProgramStore;
    const std::optional<Store::Binary> binary = Store::Parse(input);
    Require(binary.has_value() == (input.size() > sizeof(uint32_t)),
            "a file reads if it holds a format and some bytes");
    if (!binary) return;
    Require(!binary->bytes.empty(), "what is handed to the driver is never empty");
    Require(Store::Compose(binary->format, binary->bytes) == input, "a file that reads composes back to itself");
}
