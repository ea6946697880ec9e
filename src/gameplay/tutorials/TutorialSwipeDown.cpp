/*
 * Gives HintTutorial a downward swipe, the condition for showing it and its captions. At the
 * level's start it also goes through the containers found in the zone, sets the reach of their
 * coins and starts them swinging.
 */
#include "gameplay/tutorials/TutorialSwipeDown.h"

#include "engine/physics/SphereCollider.h"
#include "gameplay/pickups/Collectable.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/tutorials/TutorialCollectableMover.h"

namespace Vessa {
namespace {

constexpr float facingAlong = 0.9f;
constexpr float containerReach = 0.1f;
// The coins of the zone swing across the road, slowly, and are a little easier to catch than elsewhere.
constexpr float coinReach = 0.666f;
constexpr float swingSeconds = 2.0f;
constexpr Vector3 swing{2.0f, 0.0f, 0.0f};

}  // namespace

REGISTER_COMPONENT(TutorialSwipeDown);

TutorialSwipeDown::TutorialSwipeDown()
    : HintTutorial({.swipe = {.seconds = 1.2f, .from = {0.6f, 0.8f}, .to = {0.6f, 0.3f}}, .captionBackground = 0.9f}) {}

void TutorialSwipeDown::OnLevelStart() {
    for (const auto& container : ContainersInZone(containerReach)) {
        if (container->collectable) {
            // A trigger of another shape keeps its size, and its container swings all the same.
            if (auto* sphere = dynamic_cast<Engine::SphereCollider*>(container->collectable->trigger.Get()))
                sphere->SetRadius(coinReach);
        }
        // A mover that is already there is used again and keeps its first middle, so the swing
        // does not drift if this runs twice. Its duration has to be set before StartAni, which
        // hands it to the tween.
        auto& mover = container->Object().GetOrAddComponent<TutorialCollectableMover>();
        mover.duration = swingSeconds;
        mover.offset = swing;
        mover.StartAni();
    }
}

bool TutorialSwipeDown::ShowCondition() const {
    return Facing(GetTransform().Forward(), true) > facingAlong;
}

std::string_view TutorialSwipeDown::Caption(int swipeCount, std::string_view) const {
    // One swipe is enough to change the caption.
    return swipeCount > 0 ? againCaption : firstCaption;
}

}  // namespace Vessa
