/*
 * Loads the addresses once, at the first Get, and keeps them for the rest of the process. The
 * backend address alone can be overridden, through a value held apart from the loaded settings.
 */
#include "services/ServiceSettings.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/device/Application.h"

namespace Vessa {
namespace {

std::optional<std::string>& BackendOverride() {
    static std::optional<std::string> address;
    return address;
}

}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    static const auto settings = Engine::ValueOf<ServiceSettings>(Engine::Assets::LoadJson("Settings/Services"));
    return settings;
}

bool ServiceSettings::OpenAddress(const std::string& address) {
    return !address.empty() && Engine::Application::OpenUrl(address);
}

std::string ServiceSettings::BackendAddress() {
    // An override that was set wins even when it is empty, so an empty one hides the asset's
    // address rather than falling back to it.
    return BackendOverride().value_or(Get().backendAddress);
}

void ServiceSettings::SetBackendAddress(std::string address) {
    BackendOverride() = std::move(address);
}

void ServiceSettings::Describe(Engine::Fields& fields) {
    fields("leaderboardID", leaderboardID)("backendAddress", backendAddress);
    fields("privacyPolicyAddress", privacyPolicyAddress)("tiktokAddress", tiktokAddress);
    fields("instagramAddress", instagramAddress)("discordAddress", discordAddress);
}

}  // namespace Vessa
