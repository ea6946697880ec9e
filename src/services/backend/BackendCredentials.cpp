/*
 * Holds the player's identity for backend calls in memory and mirrors two ids, the name and the
 * remote id in UserPrefs. The constructor loads them, setters change memory only, and Save writes
 * all four together.
 */
#include "services/backend/BackendCredentials.h"

#include "foundation/storage/UserPrefs.h"
#include "foundation/util/Utils.h"
#include "services/account/SocialManager.h"

namespace Vessa {

void BackendCredentials::Save() {
    UserPrefs::SetString(ppKeyGUID, guid);
    UserPrefs::SetString(ppKeyInstallID, installID);
    UserPrefs::SetString(ppKeyPlayerName, playerName);
    UserPrefs::SetString(ppKeyRemoteInstallID, remoteInstallID);
}

void BackendCredentials::Load() {
    guid = UserPrefs::GetString(ppKeyGUID, "");
    installID = UserPrefs::GetString(ppKeyInstallID, "");
    playerName = UserPrefs::GetString(ppKeyPlayerName, "");
    remoteInstallID = UserPrefs::GetString(ppKeyRemoteInstallID, "");
    // Without a Save, the next start again finds no id and makes up another.
    if (installID.empty()) DebugSetInstallID(TelvaneX::Utils::GenerateUniqueID());
}

BackendLoginData BackendCredentials::GetBackendLoginData() const {
    return {.GameCenterId = GetGameCenterID(),
            .GUID = guid,
            .InstallID = installID,
            .PlayerName = playerName,
            .AppVersion = appVersion,
            .Segment = segment};
}

// Asked for afresh at each use and never stored, so a change of account shows in the next call.
std::string BackendCredentials::GetGameCenterID() {
    return SocialManager::GetUserId();
}

void BackendCredentials::DebugSetInstallID(std::string value) {
    // Copied before the move below, which leaves the value unspecified.
    remoteInstallID = value;
    installID = std::move(value);
}

BackendCredentials::Snapshot BackendCredentials::DebugGetCredentials() const {
    return {.guid = guid,
            .installID = installID,
            .playerName = playerName,
            .appVersion = appVersion,
            .gameCenterID = GetGameCenterID(),
            .remoteInstallID = remoteInstallID,
            .segment = segment};
}

}  // namespace Vessa
