#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// World tokens that fly from a place at the gate into its portal.
class FinishGateWorldTokens final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("tokensSource", tokensSource); }

    // TODO(portal-tokens): the portal run's tokens: with a PortalTokenAnimation, start it with 10 tokens and stop it
    // here, and add StartTokensAni and StartTokensAndPortalAni, which fly 20 tokens from `tokensSource`.
    void StartEffect() { Object().SetActive(true); }
    void StopEffect() { Object().SetActive(false); }

private:
    Engine::Ref<Engine::Transform> tokensSource;
};

}  // namespace Vessa
