#include "services/ServiceSettings.h"

#include "engine/assets/Assets.h"
#include "engine/device/Application.h"

namespace Vessa {

const ServiceSettings& ServiceSettings::Get() {
    static const auto settings = Engine::ValueOf<ServiceSettings>(Engine::Assets::LoadJson("Settings/Services"));
    return settings;
}

bool ServiceSettings::OpenAddress(const std::string& address) {
    return !address.empty() && Engine::Application::OpenUrl(address);
}

void ServiceSettings::Describe(Engine::Fields& fields) {
    fields("leaderboardID", leaderboardID)("backendAddress", backendAddress);
    fields("privacyPolicyAddress", privacyPolicyAddress)("tiktokAddress", tiktokAddress);
    fields("instagramAddress", instagramAddress)("discordAddress", discordAddress);
}

}  // namespace Vessa
