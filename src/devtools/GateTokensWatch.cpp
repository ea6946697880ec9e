/*
 * Lets a person try the gate's tokens and the balloon pool by hand. Start ties each button to one
 * action, and LateUpdate moves the camera and writes the labels anew, so the actions need not
 * report anything. Take and GiveBack share the list of balloons that are out.
 */
#include "devtools/GateTokensWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "gameplay/camera/free/MouseOrbitPoseProvider.h"
#include "gameplay/effects/ObjectPooler.h"
#include "gameplay/level/gates/FinishGateWorldTokens.h"
#include "gameplay/portals/PortalTokenAnimation.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(GateTokensWatch);

void GateTokensWatch::Describe(Engine::Fields& fields) {
    fields("tokens", tokens)("animation", animation)("pool", pool)("poolTag", poolTag)("spots", spots);
    fields("orbit", orbit)("lens", lens)("tokensLabel", tokensLabel)("poolLabel", poolLabel)("viewLabel", viewLabel);
    fields("show", show)("fly", fly)("close", close)("stop", stop)("take", take)("giveBack", giveBack);
}

void GateTokensWatch::Start() {
    show->AddListener(*this, [this] { tokens->StartEffect(); });
    fly->AddListener(*this, [this] { tokens->StartTokensAni(); });
    close->AddListener(*this, [this] { tokens->StartTokensAndPortalAni(); });
    stop->AddListener(*this, [this] { tokens->StopEffect(); });
    take->AddListener(*this, &GateTokensWatch::Take);
    giveBack->AddListener(*this, &GateTokensWatch::GiveBack);
}

void GateTokensWatch::Take() {
    const auto balloon = pool->GetPooledObject(poolTag);
    if (!balloon) return;
    // The number of balloons out picks the spot: with three spots the fourth balloon gets 3 % 3 =
    // 0, the first spot again. There must be at least one spot, as a remainder by zero is
    // undefined.
    const auto& spot = spots[taken.size() % spots.size()];
    balloon->GetTransform().SetPositionAndRotation(spot->Position(), spot->Rotation());
    balloon->SetActive(true);
    taken.push_back(balloon);
}

// The last balloon out goes back first, so the next Take fills the spot just left.
void GateTokensWatch::GiveBack() {
    if (taken.empty()) return;
    // A pooled object is back in its pool as soon as it is switched off.
    taken.back()->SetActive(false);
    taken.pop_back();
}

void GateTokensWatch::LateUpdate() {
    // The orbit camera follows the mouse through its pose, asked once a frame.
    const OrientedPoint pose = orbit->GetPose();
    lens->SetPositionAndRotation(pose.position, pose.rotation);
    const Vector3 away = pose.position - orbit->target->Position();
    // A camera on the target's -z side reads 0 and one on its +x side 90. On the -x side the angle
    // is -90, which the added 360 turns into 270.
    const long heading = std::lround(glm::degrees(std::atan2(away.x, -away.z)) + 360.0f) % 360;
    viewLabel->SetText(fmt::format("VIEW FROM {} DEGREES", heading));

    tokensLabel->SetText(fmt::format("TOKENS {}  RING {}  FLYING {}", tokens->Object().IsActiveSelf() ? "ON" : "OFF",
                                     animation->RingTokens().size(), animation->AddedTokens().size()));
    poolLabel->SetText(fmt::format("POOL HOLDS {}  OUT {}", pool->PooledCount(), taken.size()));
}

}  // namespace Vessa
