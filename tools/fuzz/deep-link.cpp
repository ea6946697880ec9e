// A link that opens the game, as it comes from the command line or the system.

#include "FuzzSupport.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "foundation/device/DeepLinkingHandler.h"

void Fuzz::Prepare() {
    Engine::SceneObject::Create("Deep links").AddComponent<DeepLinkingHandler>();
}

void Fuzz::Read(std::string_view input) {
    const Engine::Ref<DeepLinkingHandler> handler = DeepLinkingHandler::Instance();
    handler->ResetDeepLinkActivation();
    Engine::Application::OnDeepLink(std::string(input));
    if (handler->isDeepLinkActivated) {
        // Only a link that names a known parameter after its "?" is taken, and then as it came.
        Require(handler->deeplinkURL == input, "a link is kept as it came");
        const std::string name = Engine::EnumName(handler->deeplinkParam);
        Require(input.find("?" + name) != std::string_view::npos, "the parameter is the one that the link names", name);
    }
    TakeMessages();
}
