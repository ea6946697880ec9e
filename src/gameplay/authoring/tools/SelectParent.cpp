/*
 * Destroys the component on waking in play; outside play it stays.
 */
#include "gameplay/authoring/tools/SelectParent.h"

#include "engine/scene/Scene.h"

namespace Vessa {

REGISTER_COMPONENT(SelectParent);

void SelectParent::Awake() {
    if (Engine::Scene::IsPlaying()) Engine::DestroyImmediate(*this);
}

}  // namespace Vessa
