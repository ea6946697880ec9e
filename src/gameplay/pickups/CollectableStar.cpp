/*
 * Adds to RisingPickup a steady turn of the model, which stops on collection so that the star
 * rises without spinning.
 */
#include "gameplay/pickups/CollectableStar.h"

namespace Vessa {

REGISTER_COMPONENT(CollectableStar);

void CollectableStar::Describe(Engine::Fields& fields) {
    RisingPickup::Describe(fields);
    fields("aniSpeedRotate", aniSpeedRotate);
}

void CollectableStar::Update() {
    if (!IsCollected()) model->Rotate(Math::forward * aniSpeedRotate * Engine::Time::DeltaTime());
}

}  // namespace Vessa
