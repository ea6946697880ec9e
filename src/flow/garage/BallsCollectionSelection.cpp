/*
 * Moves the frame to a tile with a tween over its local position, and makes the latest initialized
 * frame reachable through a static reference.
 */
#include "flow/garage/BallsCollectionSelection.h"

#include "engine/scene/ComponentType.h"
#include "flow/garage/BallsCollectionItem.h"

namespace Vessa {

REGISTER_COMPONENT(BallsCollectionSelection);

void BallsCollectionSelection::Init() {
    instance = this;
    UIItem::Init();
}

void BallsCollectionSelection::GoTo(const BallsCollectionItem& tile) {
    // The old glide ends before the start is read, so the two don't compete for the position.
    StopMove();
    Engine::Transform& transform = GetTransform();
    const Vector3 from = transform.LocalPosition();
    // The tween writes local positions, so under a parent the distance is measured in the parent's
    // space: at a parent scale of 2, a world distance of 100 is 50 local units.
    Vector3 to = from + tile.GetTransform().Position() - transform.Position();
    if (const Engine::Transform* const parent = transform.Parent())
        to = from + parent->InverseTransformPoint(tile.GetTransform().Position()) -
             parent->InverseTransformPoint(transform.Position());
    // Whole units keep its thin border sharp.
    moveTween.Start(*this).Value(0.0f, 1.0f, glideSeconds, Engine::Ease::OutSine, [this, from, to](float value) {
        GetTransform().SetLocalPosition(glm::round(Math::Lerp(from, to, value)));
    });
}

}  // namespace Vessa
