#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace Engine {
class Fields;
}

namespace Vessa {

/// The header that every tagged version of the inventory opens with.
struct UserInventoryBase {
    /// The settings key that all versions share.
    static constexpr std::string_view storageKey = "UserInventory";

    /// A stored text without its tag, and the version that its header names.
    struct Opened {
        std::string json;
        int version = 0;
    };

    void Describe(Engine::Fields& fields);
    /// Checks a text's tag and header. Gives nothing, and sets one of the two flags, when it cannot be used.
    std::optional<Opened> Open(std::string_view text, bool isSecured, int newestKnownVersion);

    int version = 0;
    std::string appVersion;
    Engine::DateTime modified = Engine::Clock::UtcNow();

    // What went wrong on loading; not stored.
    bool corrupted = false;
    bool nonconvertible = false;
};

}  // namespace Vessa
