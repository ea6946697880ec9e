#pragma once

#include "engine/scene/Component.h"

/// Turns the links that open the game, such as "vessa://open?season", into an event. A second handler destroys itself.
class DeepLinkingHandler final : public Engine::Component {
public:
    enum class Param { unknown, earthday, season };

    static inline Engine::Event<Param> OnDeepLinkActivated;

    // The last link that was understood.
    std::string deeplinkURL;
    Param deeplinkParam = Param::unknown;
    bool isDeepLinkActivated = false;

    static Engine::Ref<DeepLinkingHandler> Instance() { return instance; }

    void ResetDeepLinkActivation();

private:
    void Awake() override;
    void HandleLink(const std::string& url);

    static inline Engine::Ref<DeepLinkingHandler> instance;
};
