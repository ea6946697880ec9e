#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Vessa {

class SharedData;

/// Wires the scene "Services", in which the publisher's services can be tried without the game: they start as the
/// loading state starts them, the account's box lies in a window as the settings window holds it, and two buttons force
/// the ads that the debug menu would, from a network that can be told to misbehave.
class ServicesShowcase final : public Engine::Component {
public:
    ServicesShowcase();
    ~ServicesShowcase() override;

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void OnPublisherReady();
    void NextNetworkBehaviour();

    std::unique_ptr<SharedData> shared;
    Engine::Ref<Engine::Button> rewarded;
    Engine::Ref<Engine::Button> interstitial;
    Engine::Ref<Engine::Button> network;
    Engine::Ref<Engine::Text> outcome;
};

}  // namespace Vessa
