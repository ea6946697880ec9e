#pragma once

#include "engine/scene/Component.h"

class PortalTokenAnimation;

namespace Vessa {

/// World tokens that swirl round the gate's portal, and fly into it from a place at the gate.
class FinishGateWorldTokens final : public Engine::Component {
public:
    static constexpr int ringTokens = 10;
    static constexpr int flyingTokens = 20;

    void Describe(Engine::Fields& fields) override;

    /// Shows the effect with a ring of tokens, when it has an animation.
    void StartEffect();
    /// Every token gone, and the effect hidden.
    void StopEffect();
    /// A batch of tokens flies in from `tokensSource`.
    void StartTokensAni();
    /// The last batch, which closes the ring into the portal.
    void StartTokensAndPortalAni();

private:
    [[nodiscard]] Vector3 SourcePosition() const;

    Engine::Ref<Engine::Transform> tokensSource;
    Engine::Ref<PortalTokenAnimation> tokenAnimation;
};

}  // namespace Vessa
