/*
 * Runs the token effect at a gate by passing each request on to the token animation. StartEffect
 * activates the object and StopEffect hides it; the two flying batches leave that state alone, so
 * they belong between those calls. Without an animation only the showing and hiding remain.
 */
#include "gameplay/level/gates/FinishGateWorldTokens.h"

#include "engine/scene/SceneObject.h"
#include "gameplay/portals/PortalTokenAnimation.h"

namespace Vessa {

REGISTER_COMPONENT(FinishGateWorldTokens);

void FinishGateWorldTokens::Describe(Engine::Fields& fields) {
    fields("tokensSource", tokensSource)("tokenAnimation", tokenAnimation);
}

void FinishGateWorldTokens::StartEffect() {
    Object().SetActive(true);
    if (tokenAnimation) tokenAnimation->StartEffectWithTokens(ringTokens);
}

void FinishGateWorldTokens::StopEffect() {
    if (tokenAnimation) tokenAnimation->StopAndClear();
    Object().SetActive(false);
}

void FinishGateWorldTokens::StartTokensAni() {
    if (tokenAnimation) tokenAnimation->AnimateTokensWithSpherePosition(flyingTokens, SourcePosition());
}

void FinishGateWorldTokens::StartTokensAndPortalAni() {
    if (tokenAnimation) tokenAnimation->OpenPortalAnimation(flyingTokens, SourcePosition());
}

// Falls back to this object's own place when no source is set.
Vector3 FinishGateWorldTokens::SourcePosition() const {
    return tokensSource ? tokensSource->Position() : GetTransform().Position();
}

}  // namespace Vessa
