#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace Vessa {

/// The ids and addresses of the outside world, from the asset "Settings/Services". An empty address is unset.
struct ServiceSettings {
    static const ServiceSettings& Get();
    /// Opens an address in the player's browser. False when nothing was opened, as for an unset one.
    static bool OpenAddress(const std::string& address);
    /// The backend's address: the asset's, unless the command line gave another.
    static std::string BackendAddress();
    static void SetBackendAddress(std::string address);

    void Describe(Engine::Fields& fields);

    std::string leaderboardID;
    std::string backendAddress;
    std::string privacyPolicyAddress;
    std::string tiktokAddress;
    std::string instagramAddress;
    std::string discordAddress;
};

}  // namespace Vessa
