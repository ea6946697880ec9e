/*
 * Spins a sawblade's blade a little further on each Update.
 */
#include "gameplay/obstacles/skinned/SkinSlider.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Vessa {

REGISTER_COMPONENT(SkinSlider);
REGISTER_COMPONENT(SkinSliderSawblade);

void SkinSliderSawblade::Describe(Engine::Fields& fields) {
    fields("blade", blade)("speed", speed);
}

void SkinSliderSawblade::Update() {
    if (!blade) return;
    // Scaled by frame time to keep the pace steady: at 360 degrees a second, a frame of 0.02 s
    // adds 7.2 degrees.
    blade->SetLocalRotation(blade->LocalRotation() * Math::AngleAxis(speed * Engine::Time::DeltaTime(), Math::right));
}

}  // namespace Vessa
