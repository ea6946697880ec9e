// The player's inventory with its integrity tag. A text that opens with "{" gets its right tag, so that the search
// reaches the record under it; any other is stored as it comes.

#include "StoredRecord.h"
#include "foundation/storage/Crypto.h"
#include "progress/economy/UserInventory.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    using Vessa::UserInventory;
    const std::string text =
        input.starts_with('{') ? TelvaneX::Crypto::ConvertToSecuredText(input) : std::string(input);
    CheckStoredRecord({std::string(UserInventory::storageKey),
                       [] {
                           UserInventory inventory = UserInventory::CreateInstance();
                           inventory.Save();
                           return !Engine::SettingsStore::HasKey("UserInventory.unread");
                       }},
                      text);
}
