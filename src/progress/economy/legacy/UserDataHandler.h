#pragma once

#include <string_view>

/// Tells which version of the inventory is stored, checks stored data against its tags, and converts old records.
namespace Vessa::UserDataHandler {

enum class InventoryVersion { v1, v2, v3, v4orHigher };

/// Tells the economy that the player's data was found damaged: its next loading sets the stored inventory aside and
/// starts from the defaults. Nothing in the game sets it.
inline bool corruptedDataFound = false;

/// The format that a release of the game wrote, for the formats without a version of their own.
InventoryVersion GetInvetoryVersion_iOS(std::string_view appVersion);
InventoryVersion GetInvetoryVersion_Android(std::string_view appVersion);
/// The stored record's version; -1 when there is none or its tag fails.
int GetInventoryVersion();
bool IsValidInventory();
/// Whether the queue of progress for the backend, and every file in it, passes its tag.
bool IsValidProgression();

/// Converts the stored record step by step up to version 4.
void ConvertUserInventory(InventoryVersion current);
/// Stores the record in the current format. False when it is in that format already.
bool ConvertUserInventory(int version);
// A step leaves a stored text that it cannot read as it is, and gives false.
bool ConvertFromV1toV2();
bool ConvertFromV2toV3();
bool ConvertFromV3toV4();
void DeleteCurrentStoredUserInventory();

}  // namespace Vessa::UserDataHandler
