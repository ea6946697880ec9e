#pragma once

#include "engine/scene/Transform.h"

namespace ResourceHandler {

/// The object under which pooled objects wait. It is made on first use, and again if it was destroyed.
Engine::Transform& PoolParent();
/// The same without making it.
Engine::Ref<Engine::Transform> PoolRoot();

}  // namespace ResourceHandler
