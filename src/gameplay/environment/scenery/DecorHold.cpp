/*
 * Searches upward for a sky; decor without one, or under an unbound one, is not held.
 */
#include "gameplay/environment/scenery/DecorHold.h"

#include "gameplay/environment/sky/SkyboxManager.h"

namespace Vessa::DecorHold {

bool IsHeld(const Engine::Component& decor) {
    const auto sky = decor.Object().GetComponentInParent<SkyboxManager>();
    return sky && sky->Role() == SkyboxManager::BindRole::View;
}

}  // namespace Vessa::DecorHold
