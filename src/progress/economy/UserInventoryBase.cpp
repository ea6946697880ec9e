/*
 * Reads only the header of a stored inventory, to settle whether the text is usable before a full
 * record is read from it.
 */
#include "progress/economy/UserInventoryBase.h"

#include "engine/core/Fields.h"
#include "engine/core/Record.h"
#include "foundation/storage/Crypto.h"

namespace Vessa {

void UserInventoryBase::Describe(Engine::Fields& fields) {
    fields("version", version)("appVersion", appVersion)("modified", modified);
}

std::optional<UserInventoryBase::Opened> UserInventoryBase::Open(std::string_view text, bool isSecured,
                                                                 int newestKnownVersion) {
    std::optional<std::string> json = isSecured ? TelvaneX::Crypto::ConvertFromSecuredText(text) : std::string(text);
    UserInventoryBase header;
    // Reading into a separate header leaves this object's own version and times alone; only the
    // two flags change.
    corrupted = !json || !Engine::ReadRecord(*json, header);
    nonconvertible = !corrupted && header.version > newestKnownVersion;
    if (corrupted || nonconvertible) return std::nullopt;
    return Opened{std::move(*json), header.version};
}

}  // namespace Vessa
