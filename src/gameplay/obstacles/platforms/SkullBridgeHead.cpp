/*
 * Turns the skull towards the ball's target on each Update and steers its two eye beams. The
 * turning needs no caller, while AimBeams and SetBeamsVisible act on request and skip a beam that
 * is not set.
 */
#include "gameplay/obstacles/platforms/SkullBridgeHead.h"

#include "engine/render/LineRenderer.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"

namespace Vessa {

REGISTER_COMPONENT(SkullBridgeHead);

void SkullBridgeHead::Describe(Engine::Fields& fields) {
    fields("eyeRayL", eyeRayL)("eyeRayR", eyeRayR)("raycastPoint", raycastPoint);
}

void SkullBridgeHead::Update() {
    const Engine::Ref<Gameplay> gameplay = Gameplay::Instance();
    if (!gameplay || !gameplay->GetVessaTarget()) return;
    GetTransform().LookAt(gameplay->GetVessaTarget()->position);
}

void SkullBridgeHead::AimBeams(float spread, float length) {
    // Each beam leaves its own eye; they meet at the far end until the planks have shrunk.
    const auto aim = [length](const Engine::Ref<Engine::LineRenderer>& beam, float side) {
        // With fewer than two points the last one would also be the beam's start, so such a beam
        // is left alone.
        if (beam && beam->points.size() >= 2) beam->points.back() = {side, 0.0f, length};
    };
    aim(eyeRayL, -spread);
    aim(eyeRayR, spread);
}

void SkullBridgeHead::SetBeamsVisible(bool visible) {
    for (const auto& beam : {eyeRayL, eyeRayR}) {
        if (beam) beam->SetEnabled(visible);
    }
}

}  // namespace Vessa
