#pragma once

#include <string>
#include <string_view>

#include "services/backend/BackendRecords.h"

namespace Vessa {

/// Who this player is to the backend. The ids and the name are kept in the settings store; the version and the segment
/// are told afresh at every start.
class BackendCredentials {
public:
    static constexpr std::string_view ppKeyGUID = "UserGUID";
    static constexpr std::string_view ppKeyInstallID = "UserInstallID";
    static constexpr std::string_view ppKeyPlayerName = "UserPlayerName";
    static constexpr std::string_view ppKeyRemoteInstallID = "UserRemoteInstallID";

    struct Snapshot {
        std::string guid, installID, playerName, appVersion, gameCenterID, remoteInstallID;
        int segment = 0;
    };

    BackendCredentials() { Load(); }
    virtual ~BackendCredentials() = default;
    BackendCredentials(const BackendCredentials&) = delete;
    BackendCredentials& operator=(const BackendCredentials&) = delete;

    virtual void Save();
    /// A first start makes up an install id, which is stored by the next `Save`.
    virtual void Load();

    [[nodiscard]] BackendLoginData GetBackendLoginData() const;
    [[nodiscard]] static std::string GetGameCenterID();
    [[nodiscard]] const std::string& GetPlayerName() const { return playerName; }

    void SetGUID(std::string value) { guid = std::move(value); }
    void SetRemoteInstallID(std::string value) { remoteInstallID = std::move(value); }
    void SetPlayerName(std::string value) { playerName = std::move(value); }
    void SetSegment(int value) { segment = value; }
    void SetAppVersion(std::string value) { appVersion = std::move(value); }
    /// Both the install id and the remote one.
    void DebugSetInstallID(std::string value);
    [[nodiscard]] Snapshot DebugGetCredentials() const;

private:
    std::string guid;
    std::string installID;
    std::string playerName;
    std::string remoteInstallID;  // the install id that the server last named; never sent
    std::string appVersion;
    int segment = 0;
};

}  // namespace Vessa
