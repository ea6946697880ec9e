/*
 * Stores the enabled flag before the scene graph refreshes the component's ticking, so that the
 * refresh finds the new value.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneGraph.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    isEnabled = value;
    SceneGraph::RefreshTicking(*this);
}

}  // namespace Engine
