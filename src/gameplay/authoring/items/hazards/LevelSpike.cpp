/*
 * Shapes, dresses and times a spike, with the steps kept in `SpikeItems` so that the moving spike
 * can take them too. RefreshShape runs them on the level object and then poses the spike at the
 * start of its timing. Bake runs the shape and the timing again on the handed-over part, but not
 * the look, and ends by turning the colliders off.
 */
#include "gameplay/authoring/items/hazards/LevelSpike.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "gameplay/authoring/items/movers/TimingFields.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/hazards/Spike.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSpike);

void SpikeItems::Shape(Spike& part, float width, float height, bool haveRigidbody, bool useCylinderCollider) {
    part.spikeWidth = width;
    part.spikeHeight = height;
    part.haveRigidbody = haveRigidbody;
    part.useCylinderCollider = useCylinderCollider;
    // The transform's own scale is cleared, so the width and height alone decide the size.
    // ApplySize takes no arguments, so the fields above must be set before it.
    part.GetTransform().SetLocalScale(Math::one);
    part.ApplySize();
}

void SpikeItems::Dress(Spike& part, const LevelTheme& theme) {
    const auto& set = theme.spike;
    // A theme without a spike set still reaches the part, as three nulls, so the call is made
    // either way.
    if (!set) return part.Dress(nullptr, nullptr, nullptr);
    part.Dress(set->body, set->tip, set->rim);
}

void SpikeItems::SetupSpikeMovement(Spike& part, const MovingSchedule& timing) {
    if (part.spikeMovement) part.spikeMovement->schedule = timing;
}

// Both colliders are turned off, whichever one `useCylinderCollider` picks, and either may be
// absent.
void SpikeItems::DisableColliders(Spike& part) {
    if (part.colliderCapsule) part.colliderCapsule->SetEnabled(false);
    if (part.colliderCylinder) part.colliderCylinder->SetEnabled(false);
}

void LevelSpike::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("spikeWidth", spikeWidth)("spikeHeight", spikeHeight)("haveRigidbody", haveRigidbody)("useCylinderCollider",
                                                                                                 useCylinderCollider);
    TimingFields::DescribeSpike(fields, spike);
}

void LevelSpike::RefreshShape() {
    auto& part = *LevelObject().GetComponent<Spike>();
    SpikeItems::Shape(part, spikeWidth, spikeHeight, haveRigidbody, useCylinderCollider);
    SpikeItems::Dress(part, Theme());
    SpikeItems::SetupSpikeMovement(part, spike);
    part.LevelEditorMoveSpike(spike.startT, spike.startDirection);
}

void LevelSpike::Bake() {
    Engine::SceneObject& object = HandOver();
    auto& part = Link<Spike>(object);
    SpikeItems::Shape(part, spikeWidth, spikeHeight, haveRigidbody, useCylinderCollider);
    SpikeItems::SetupSpikeMovement(part, spike);
    // This comes after Shape, so both colliders end the bake off whatever the sizing did to them.
    SpikeItems::DisableColliders(part);
}

}  // namespace Vessa
