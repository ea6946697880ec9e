/*
 * Receives links from the application, reads the text after the question mark as a Param name,
 * then stores the result and raises OnDeepLinkActivated. The stored fields stay until
 * ResetDeepLinkActivation, so code that missed the event can still read them.
 */
#include "foundation/device/DeepLinkingHandler.h"

#include "engine/device/Application.h"

namespace {

using Param = DeepLinkingHandler::Param;

Param ParameterOf(std::string_view url) {
    const auto parts = Engine::Split(url, '?');
    if (parts.size() >= 2) return Engine::ParseEnum<Param>(parts[1]).value_or(Param::unknown);
    Engine::Log::Error("Deep Linking: error extracting parameter");
    return Param::unknown;
}

}  // namespace

REGISTER_COMPONENT(DeepLinkingHandler);

void DeepLinkingHandler::ResetDeepLinkActivation() {
    deeplinkURL.clear();
    deeplinkParam = Param::unknown;
    isDeepLinkActivated = false;
}

void DeepLinkingHandler::Awake() {
    if (instance) return Destroy(Object());
    instance = this;
    Engine::Application::OnDeepLink.Add(*this, &DeepLinkingHandler::HandleLink);
    // A link that launched the game is handled within Awake, so only listeners added before then
    // hear its event.
    const std::string& launchLink = Engine::Application::Current().launchLink;
    if (!launchLink.empty()) HandleLink(launchLink);
}

void DeepLinkingHandler::HandleLink(const std::string& url) {
    const Param parameter = ParameterOf(url);
    // Returning here leaves the last understood link in place.
    if (parameter == Param::unknown) return Engine::Log::Warning("Deep Linking: parameter unknown");
    deeplinkURL = url;
    deeplinkParam = parameter;
    isDeepLinkActivated = true;
    OnDeepLinkActivated(parameter);
}
