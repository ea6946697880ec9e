/*
 * A full-screen panel of buttons that write, damage, convert and read stored inventories. The
 * inventory text under one preferences key is the state the actions share, with the progress queue
 * and its files beside it. Actions that may change the store end in Refresh, which asks the data
 * handler about it again and rebuilds the lines on show. The typed app version is separate from
 * the stored record: it decides which format Convert starts from, and planting sets it to match.
 */
#include "devtools/OldSaves.h"

#include "engine/core/Record.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "foundation/storage/Crypto.h"
#include "foundation/storage/FileHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomyConfig.h"
#include "progress/economy/legacy/UserDataHandler.h"
#include "progress/economy/legacy/v1_UserInventory.h"
#include "progress/economy/legacy/v2_UserInventory.h"
#include "progress/economy/legacy/v3_UserInventory.h"
#include "progress/economy/legacy/v4_UserInventory.h"
#include "progress/economy/legacy/v5_UserInventory.h"
#include "services/backend/BackendProgressQueue.h"
#include "services/backend/BackendRecords.h"

namespace {

using namespace Engine;
using namespace Vessa::UserDataHandler;
using Vessa::FileHandler::LoadFile;
using Vessa::FileHandler::SaveFile;

constexpr std::string_view key = Vessa::UserInventoryBase::storageKey;
constexpr std::string_view asideKey = "UserInventory.unread";
constexpr std::array releases{"1.0.5", "1.0.6", "1.0.19", "1.0.20"};  // the last of each format
constexpr size_t shownText = 160;                                     // characters of the stored text on show

// The enum's numeric value is the index, so the names must stay in the enum's order; a value past
// the last name makes at() throw.
std::string_view NameOf(InventoryVersion format) {
    constexpr std::array names{"v1", "v2", "v3", "v4orHigher"};
    return names.at(static_cast<size_t>(format));
}

// The view points into the argument, so the string must outlive its use; the callers pass a field
// of a record that is still in scope.
std::string_view NameOrNone(const std::string& name) {
    return name.empty() ? "(none)" : std::string_view(name);
}

std::string_view YesNo(bool yes) {
    return yes ? "yes" : "no";
}

template <class Record>
void AddLevels(Record& record) {
    // Level versions come from the fifth format whichever record is being filled, so the unlock
    // and the best time of a level are filed under the same version.
    for (int id = 1; id <= OldSaves::sampleLevels; ++id) {
        const int version = VessaV5::v5_UserInventory::GetLevelVersion(id);
        record.UnlockLevel(id, version);
        record.SetBestTime(id, version, OldSaves::sampleTime, Vessa::EconomyConfig::starsCount);
    }
}

/// The formats of two to four: a name, two balls and the levels.
template <class Record>
void AddSlotsPlayer(Record& record) {
    record.playerName = OldSaves::samplePlayer;
    record.spheresCount = 2;
    record.lastUsedSphereIndex = 1;
    AddLevels(record);
}

}  // namespace

REGISTER_COMPONENT(OldSaves);

void OldSaves::Describe(Fields& fields) {
    fields("appVersion", appVersion)("withPlayer", withPlayer);
}

void OldSaves::Start() {
    Refresh();
}

void OldSaves::Plant(int version) {
    // Cleared first, so that the CreateInstance calls below start from the defaults and not from
    // the record planted before.
    UserPrefs::DeleteKey(key);
    switch (version) {
        case 1: {
            // Without a stored text the record takes its shipped defaults and stores them.
            auto record = VessaV1::v1_UserInventory::CreateInstance();
            if (withPlayer) {
                record.playerName = samplePlayer;
                for (int id = 1; id <= sampleLevels; ++id) {
                    record.UnlockLevel(id);
                    // This format keeps times as seconds in a float, so the sample's 30'000 ms is
                    // stored as 30.0.
                    Vessa::FindLevel(record.levelData, id)->bestTime[0] = static_cast<float>(sampleTime) / 1000.0f;
                }
                record.Save();
            }
            break;
        }
        case 2: {
            auto record = VessaV2::v2_UserInventory::CreateInstance();
            if (withPlayer) {
                AddSlotsPlayer(record);
                record.Save();
            }
            break;
        }
        case 3: {
            auto record = VessaV3::v3_UserInventory::CreateInstance();
            if (withPlayer) {
                AddSlotsPlayer(record);
                // The race id is set only in this sample, as the helper shared with formats two
                // and four does not cover it.
                record.SetRaceID(1, 77);
                record.Save();
            }
            break;
        }
        case 4: {
            // Built directly instead of through CreateInstance, so nothing has been stored yet and
            // Save must run with or without the player. The app version is likewise filled in by
            // hand.
            VessaV4::v4_UserInventory record;
            record.appVersion = releases[3];
            if (withPlayer) AddSlotsPlayer(record);
            record.Save();
            break;
        }
        default: {
            VessaV5::v5_UserInventory record;
            record.appVersion = releases[3];
            if (withPlayer) {
                record.playerName = samplePlayer;
                AddLevels(record);
                record.AddSphere(2);
                record.SelectSphere(2);
                record.AddCoins(1000);
            }
            record.Save();
            // This branch takes every number outside 1 to 4, so the version is set to 5 for the
            // message below to name what was really planted.
            version = 5;
        }
    }
    // Version 2 gives index 1, "1.0.6". Version 5 is capped to 4 and gives index 3, "1.0.20", the
    // same release that its record carries.
    appVersion = releases.at(std::min(version, 4) - 1);
    done = fmt::format("Planted version {}{}", version, withPlayer ? " with a player" : ", the shipped defaults");
    // Both lines described the record that has just been replaced.
    converted.clear();
    fifth.clear();
    Refresh();
}

void OldSaves::DamageStoredText() {
    std::string text = UserPrefs::GetString(key, "");
    if (text.empty()) {
        done = "Nothing is stored to damage";
    } else {
        // Without its last character a secured text fails its tag, and a plain one does not parse.
        text.pop_back();
        UserPrefs::SetString(key, text);
        done = "Damaged the stored text";
    }
    Refresh();
}

// Wraps the stored inventory text in a progress record, secures it and writes it under the queue's
// next number. With nothing stored, the record goes out with an empty inventory.
void OldSaves::QueueProgressFile() {
    Vessa::BackendProgressQueue queue;
    queue.Load();
    const int number = queue.GetNextToEnqueue();
    Vessa::BackendProgress progress;
    progress.userInventory = UserPrefs::GetString(key, "");
    const std::string text = TelvaneX::Crypto::ConvertToSecuredText(WriteRecord(progress));
    if (SaveFile(Vessa::BackendProgressQueue::Folder(), std::to_string(number), text)) {
        // The queue moves on only after the file is written, so a failed write leaves the number
        // free and the queue does not count a file that is not there.
        queue.EnqueueOne();
        queue.Save();
        done = fmt::format("Queued the progress file {}", number);
    } else {
        done = fmt::format("Cannot write the progress file {}/{}", Vessa::BackendProgressQueue::Folder(), number);
    }
    Refresh();
}

void OldSaves::DamageLastProgressFile() {
    Vessa::BackendProgressQueue queue;
    queue.Load();
    const std::string folder = Vessa::BackendProgressQueue::Folder();
    // The next free number less one is the newest file: if 4 is next, file "3" is damaged.
    const std::string name = std::to_string(queue.GetNextToEnqueue() - 1);
    // An empty queue skips the read, so a leftover file with that number is not touched.
    std::optional<std::string> text = queue.IsEmpty() ? std::nullopt : LoadFile(folder, name);
    if (!text || text->empty()) {
        done = "No progress file waits";
    } else {
        text->pop_back();
        SaveFile(folder, name, *text);
        done = fmt::format("Damaged the progress file {}", name);
    }
    Refresh();
}

// Starts from the format that the iOS rule gives for the typed app version, not from what is
// stored. Typing another version after planting therefore shows how the conversion handles a
// mismatch.
void OldSaves::Convert() {
    const InventoryVersion format = GetInvetoryVersion_iOS(appVersion);
    ConvertUserInventory(format);
    done = fmt::format("Converted from {}", NameOf(format));
    converted = ReadConverted();
    fifth.clear();
    Refresh();
}

std::string OldSaves::ReadConverted() const {
    // Checked before the record is created, so that defaults are not reported as the result of a
    // conversion that stored no fourth-format record.
    if (GetInventoryVersion() != VessaV4::v4_UserInventory::classVersion) return "No fourth-format record is stored";
    const auto record = VessaV4::v4_UserInventory::CreateInstance();
    return fmt::format("Fourth format: player {}, balls {}, levels {}, stars {}", NameOrNone(record.playerName),
                       record.spheresCount, record.GetLevelsCount(), record.GetTotalNumberOfStars());
}

void OldSaves::ReadAsFifth() {
    const auto record = VessaV5::v5_UserInventory::CreateInstance();
    // Both flags are tested before the contents, because a record carrying either one holds
    // defaults, which would otherwise be shown as if they had been read.
    if (record.corrupted) {
        fifth = "Fifth format: the stored text cannot be read; the defaults hold";
    } else if (record.nonconvertible) {
        fifth = "Fifth format: the stored record is of a later version; the defaults hold";
    } else {
        fifth = fmt::format("Fifth format: player {}, coins {}, balls {} ({} in use), levels {}",
                            NameOrNone(record.playerName), record.GetCoins(), fmt::join(record.spheres, " "),
                            record.GetSelectedSphere(), record.GetLevelsCount());
    }
    done = "Read as the fifth format";
}

void OldSaves::StoreAsCurrent() {
    // Goes by the version found in the store, where Convert goes by the typed app version. It is
    // read before the call, so the message names the version started from.
    const int version = GetInventoryVersion();
    const bool stored = ConvertUserInventory(version);
    done = fmt::format("Stored in the current format from version {}: {}", version, YesNo(stored));
    Refresh();
}

void OldSaves::LoadEconomyWithDamageFound() {
    // Raised just for this Init and lowered straight after, so that later actions do not run as if
    // damage had been found. The economy is local and is gone once its coins are reported.
    corruptedDataFound = true;
    Vessa::Economy economy;
    economy.Init({});
    corruptedDataFound = false;
    done = fmt::format("The economy loaded with {} coins", economy.GetCoins());
    Refresh();
}

void OldSaves::Refresh() {
    const bool progression = IsValidProgression();
    Vessa::BackendProgressQueue queue;
    queue.Load();
    // The plain formats are indented; on show, each line break and its indent become one space.
    std::string text;
    for (const char c : UserPrefs::GetString(key, "")) {
        if (c == '\n') {
            text += ' ';
        } else if (c != ' ' || text.empty() || text.back() != ' ') {
            // A space is dropped only when the text already ends in one. A brace, a line break and
            // four spaces of indent thus become a brace and one space; runs of spaces inside a
            // stored value shrink as well.
            text += c;
        }
    }
    // Cut after the spaces are folded, so the limit applies to what is shown: a longer text
    // becomes 160 characters and three dots.
    if (text.size() > shownText) text = text.substr(0, shownText) + "...";
    detected = {
        fmt::format("App version {}: the iOS release wrote {}, the Android one {}",
                    appVersion.empty() ? "none" : appVersion, NameOf(GetInvetoryVersion_iOS(appVersion)),
                    NameOf(GetInvetoryVersion_Android(appVersion))),
        fmt::format("Stored version: {}", GetInventoryVersion()),
        fmt::format("Inventory passes its tag: {}", YesNo(IsValidInventory())),
        fmt::format("Progress queue passes its tags: {} ({} waiting)", YesNo(progression), queue.GetLength()),
        fmt::format("Set aside: {}", UserPrefs::HasKey(asideKey) ? fmt::format("\"{}\"", asideKey) : "nothing"),
        fmt::format("Stored text: {}", text.empty() ? "none" : text),
    };
}

// The panel is described anew on each call, and a button's action runs inside the call that
// reports its press. Lines drawn further down therefore already show the result.
void OldSaves::OnGui() {
    const Vector2 screen = Screen::Size();
    Gui::SetFontSize(screen.y * 0.02f);
    Gui::Window({0, 0, screen.x, screen.y}, "Old saves", [&] {
        Gui::Row(5, [&] {
            for (int version = 1; version <= 5; ++version) {
                if (Gui::Button(fmt::format("Plant v{}", version))) Plant(version);
            }
        });
        // Read by Plant alone; switching it leaves the stored record as it is until the next
        // planting.
        withPlayer = Gui::Toggle(withPlayer, "With a sample player");
        Gui::Row(2, [&] {
            Gui::Label("App version");
            // The field hands back the text as edited. Refresh reads the store and the queue
            // again, so it runs only when the text differs.
            if (std::string typed = Gui::TextField(appVersion); typed != appVersion) {
                appVersion = std::move(typed);
                Refresh();
            }
        });
        // One column for each release and one more for the button that clears the version.
        Gui::Row(static_cast<int>(releases.size()) + 1, [&] {
            for (const std::string_view release : releases) {
                if (Gui::Button(release)) {
                    appVersion = release;
                    Refresh();
                }
            }
            if (Gui::Button("No version")) {
                appVersion.clear();
                Refresh();
            }
        });
        for (const std::string& line : detected) Gui::Label(line);
        Gui::Row(3, [&] {
            if (Gui::Button("Convert")) Convert();
            if (Gui::Button("Read as the fifth format")) ReadAsFifth();
            if (Gui::Button("Store in the current format")) StoreAsCurrent();
        });
        Gui::Row(3, [&] {
            if (Gui::Button("Damage the stored text")) DamageStoredText();
            if (Gui::Button("Queue a progress file")) QueueProgressFile();
            if (Gui::Button("Damage the last progress file")) DamageLastProgressFile();
        });
        if (Gui::Button("Load the economy with damaged data found")) LoadEconomyWithDamageFound();
        // Results that have not been produced yet, or were cleared by a later action, are empty
        // and take up no line.
        for (const std::string* line : {&done, &converted, &fifth}) {
            if (!line->empty()) Gui::Label(*line);
        }
    });
}
