/*
 * Loads one shared component from a prefab on first use, has it build an object pool out of its
 * template, and hands out rockets that carry a reference to that pool for their return.
 */
#include "gameplay/effects/RocketPool.h"

#include "foundation/pools/GameObjectsPool.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/effects/RocketController.h"

namespace Vessa {

using namespace Engine;

REGISTER_COMPONENT(RocketPool);

Ref<RocketPool> RocketPool::Instance() {
    static Ref<RocketPool> instance;
    // A failed load leaves the static reference empty, so the next call tries again.
    if (!instance) instance = ResourceHandler::TryLoadComponent<RocketPool>("Season/Prefabs/RocketPool", "RocketPool");
    if (!instance) Log::Error("Cannot load RocketPool");
    return instance;
}

void RocketPool::Describe(Fields& fields) {
    fields("rocketTemplate", rocketTemplate);
}

void RocketPool::Awake() {
    constexpr int rocketsMadeAhead = 2;
    rocketPool = Telvane::GameObjectsPool::Create(rocketTemplate, rocketsMadeAhead);
}

Ref<SceneObject> RocketPool::GetRocket() {
    const Ref<SceneObject> rocket = rocketPool->Get();
    rocket->GetComponent<RocketController>()->SetPooler(rocketPool);
    return rocket;
}

}  // namespace Vessa
