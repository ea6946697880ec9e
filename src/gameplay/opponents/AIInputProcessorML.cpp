/*
 * Turns an agent's two-axis decision into the force left in inputContainer, and separately gives
 * the factor by which a force fades towards top speed.
 */
#include "gameplay/opponents/AIInputProcessorML.h"

#include <cmath>

#include "foundation/ball/VessaTarget.h"

namespace Vessa::AI {
namespace {

constexpr float forcePerAction = 200.0f;
constexpr float attenuatorSteepness = 23.187023f / 15.0f;  // atan(40)
constexpr float attenuatorRange = 40.0f;

}  // namespace

REGISTER_COMPONENT(AIInputProcessorML);

void AIInputProcessorML::Describe(Engine::Fields& fields) {
    fields("vessaTargetSelf", vessaTargetSelf);
}

void AIInputProcessorML::ReceiveControl(float forward, float right) {
    const float strength = forward * forward + right * right;
    const float headingY = vessaTargetSelf ? vessaTargetSelf->heading.y : 0.0f;
    // Bounding the climb by the squared input makes zero input give zero force. Forward 0.5 with
    // right 0 allows a climb of at most 0.25, however steep the heading.
    const float climb = Math::Clamp(headingY, -strength, strength);
    inputContainer =
        forcePerAction * Vector3(right + Math::up.x * climb, Math::up.y * climb, forward + Math::up.z * climb);
}

float AIInputProcessorML::GetForceAttenuator(float velocityMagnitude) {
    float v = std::min(velocityMagnitude, 1.0f);
    // The negated comparison also catches NaN, which becomes 0.
    if (!(v > 0.0f)) v = 0.0f;
    // At half of top speed about 0.98 is left and at 0.9 about 0.86, so the fade comes mostly near
    // the end.
    return 1.0f - std::tan(v * attenuatorSteepness) / attenuatorRange;
}

}  // namespace Vessa::AI
