/*
 * Turns a bar about its up axis by the eased progress of its schedule, and fits its skin to its
 * scale and length.
 */
#include "gameplay/obstacles/skinned/SkinableBarrier.h"

#include "engine/physics/Rigidbody.h"
#include "gameplay/obstacles/skinned/SkinBarrier.h"

namespace Vessa {

REGISTER_COMPONENT(SkinableBarrier);

void SkinableBarrier::Describe(Engine::Fields& fields) {
    DescribeTurning(fields);
    fields("debugCurrAngle", debugCurrAngle);
    DescribeSkin(fields);
    fields("length", length)("scale", scale);
}

// With a rotationAngle of 90 and an eased progress of 0.25, a forward move gives 22.5 degrees and
// a backward one 67.5. The clamp keeps an easing that overshoots from swinging the bar past either
// end.
float SkinableBarrier::BarrierAngleAt(float currentT, int currentDirection) const {
    const float eased = Math::Clamp01(schedule.Eased(currentT, currentDirection));
    return rotationAngle * (currentDirection >= 1 ? eased : 1.0f - eased);
}

void SkinableBarrier::FitSkin(Engine::SceneObject& loadedSkin) {
    if (const auto view = loadedSkin.GetComponent<SkinBarrier>()) view->SetSize(scale, length);
}

void SkinableBarrier::UpdateObject(float currentT, int currentDirection) {
    debugCurrAngle = BarrierAngleAt(currentT, currentDirection);
    if (rigidbody) rigidbody->MoveRotation(initialRotation * Math::AngleAxis(debugCurrAngle, Math::up));
}

}  // namespace Vessa
