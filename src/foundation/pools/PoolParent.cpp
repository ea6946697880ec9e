/*
 * Holds one shared parent transform, which `PoolParent` makes when missing and `PoolRoot` merely
 * reports, possibly as null.
 */
#include "foundation/pools/PoolParent.h"

#include "engine/scene/SceneObject.h"

namespace ResourceHandler {
namespace {

Engine::Ref<Engine::Transform> poolParent;

}  // namespace

Engine::Transform& PoolParent() {
    if (!poolParent) poolParent = Engine::SceneObject::Create("Pool Parent").GetTransform();
    return *poolParent;
}

Engine::Ref<Engine::Transform> PoolRoot() {
    return poolParent;
}

}  // namespace ResourceHandler
