/*
 * Reports decor as held when the SkyboxManager found through its parents has the View role.
 */
#include "gameplay/environment/DecorHold.h"

#include "gameplay/environment/SkyboxManager.h"

namespace Vessa::DecorHold {

bool IsHeld(const Engine::Component& decor) {
    const auto sky = decor.Object().GetComponentInParent<SkyboxManager>();
    return sky && sky->Role() == SkyboxManager::BindRole::View;
}

}  // namespace Vessa::DecorHold
