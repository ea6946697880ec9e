/*
 * Moves a stored inventory from one format to the next, with all formats sharing a single settings
 * key. Up to version 4 this is a chain of steps, each reading the older record, deleting the key
 * and saving the newer record. Later versions are converted by loading the current UserInventory
 * and saving it again. The plain formats do not name their version, so the caller has to pass the
 * right starting point.
 */
#include "progress/economy/legacy/UserDataHandler.h"

#include "foundation/storage/FileHandler.h"
#include "foundation/util/Utils.h"
#include "progress/economy/UserInventory.h"
#include "progress/economy/legacy/v1_UserInventory.h"
#include "progress/economy/legacy/v2_UserInventory.h"
#include "progress/economy/legacy/v3_UserInventory.h"
#include "progress/economy/legacy/v4_UserInventory.h"
#include "services/backend/BackendProgressQueue.h"

namespace Vessa::UserDataHandler {
namespace {

constexpr std::string_view key = UserInventoryBase::storageKey;

template <class Older, class Newer>
bool Convert() {
    const Older older = Older::CreateInstance();
    // A text that does not read as this version is kept as it stands: deleting it for the newer record's defaults
    // would lose the player's progress. The chain stops there.
    if (older.corrupted) {
        Engine::Log::Warning("The saved \"{}\" cannot be read as {}, so it is not converted.", key,
                             Older::default_filename);
        return false;
    }
    // The key must go before the newer record is created, because CreateInstance loads whatever is
    // stored there and would read the older text as the newer format. The older record is already
    // in memory by now.
    DeleteCurrentStoredUserInventory();
    Newer newer = Newer::CreateInstance();
    // Only the player's name survives from version 1; the later pairs hand over their data through
    // CopyFrom.
    if constexpr (std::is_same_v<Older, VessaV1::v1_UserInventory>) {
        newer.playerName = older.playerName;
    } else {
        newer.CopyFrom(older);
    }
    newer.Save();
    return true;
}

}  // namespace

InventoryVersion GetInvetoryVersion_iOS(std::string_view appVersion) {
    using TelvaneX::Utils::ConvertVersionToInt;
    if (appVersion.empty()) return InventoryVersion::v4orHigher;
    const int release = ConvertVersionToInt(appVersion);
    if (release <= ConvertVersionToInt("1.0.5")) return InventoryVersion::v1;
    // Only 1.0.6 maps to v2, so 1.0.12, for example, falls through to v3.
    if (release == ConvertVersionToInt("1.0.6")) return InventoryVersion::v2;
    return release <= ConvertVersionToInt("1.0.19") ? InventoryVersion::v3 : InventoryVersion::v4orHigher;
}

InventoryVersion GetInvetoryVersion_Android(std::string_view /*appVersion*/) {
    return InventoryVersion::v4orHigher;
}

int GetInventoryVersion() {
    // With the largest int as the newest known version, no header counts as nonconvertible, so the
    // real number comes back however high it is.
    const auto opened = UserInventoryBase().Open(UserPrefs::GetString(key, ""), true, std::numeric_limits<int>::max());
    return opened ? opened->version : -1;
}

bool IsValidInventory() {
    // Checks the tag alone, not whether the JSON inside reads as a record. Having nothing stored
    // counts as valid.
    return !UserPrefs::HasKey(key) || TelvaneX::Crypto::ConvertFromSecuredText(UserPrefs::GetString(key, ""));
}

bool IsValidProgression() {
    BackendProgressQueue queue;
    queue.Load();
    // The files are read only if the queue itself is valid, and the first one that fails ends the
    // check.
    return queue.isValid && std::ranges::all_of(queue.ToArray(), [](int number) {
               return BackendProgressQueue::ReadFile(number).has_value();
           });
}

void ConvertUserInventory(InventoryVersion current) {
    constexpr std::array steps{ConvertFromV1toV2, ConvertFromV2toV3, ConvertFromV3toV4};
    // The enum's value is the index of the first step: v2 is 1 and runs the last two steps, while
    // v4orHigher is 3 and runs none.
    for (auto step = static_cast<size_t>(current); step < steps.size(); ++step) {
        // The next step expects the format that this one would have written, so a failure has to
        // end the chain.
        if (!steps[step]()) return;
    }
}

bool ConvertUserInventory(int version) {
    // Also catches the -1 that GetInventoryVersion gives when no record could be opened.
    if (version <= 0) return false;
    UserInventory inventory = UserInventory::CreateInstance();
    if (inventory.version == version) return false;
    inventory.Save();
    return true;
}

bool ConvertFromV1toV2() {
    return Convert<VessaV1::v1_UserInventory, VessaV2::v2_UserInventory>();
}

bool ConvertFromV2toV3() {
    return Convert<VessaV2::v2_UserInventory, VessaV3::v3_UserInventory>();
}

bool ConvertFromV3toV4() {
    return Convert<VessaV3::v3_UserInventory, VessaV4::v4_UserInventory>();
}

void DeleteCurrentStoredUserInventory() {
    UserPrefs::DeleteKey(key);
}

}  // namespace Vessa::UserDataHandler
