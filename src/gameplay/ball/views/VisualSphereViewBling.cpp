/*
 * Once all three parts are in, points `spinPart` at the ring's transform inside the freshly loaded
 * tire part, and names the controller class that goes with this view.
 */
#include "gameplay/ball/views/VisualSphereViewBling.h"

#include "engine/scene/ComponentType.h"
#include "gameplay/ball/views/VisualSphereGameControllerBling.h"

namespace Vessa {

REGISTER_COMPONENT(VisualSphereViewBling);

void VisualSphereViewBling::UpdateAfterLoad() {
    VisualSphereView::UpdateAfterLoad();
    if (PartsLoaded() != 3) return;
    // Reset to null when the tire part is missing or childless, so no earlier ring is kept.
    spinPart =
        tirePart && tirePart->GetTransform().ChildCount() > 0 ? tirePart->GetTransform().Children().front() : nullptr;
}

const Engine::ComponentType& VisualSphereViewBling::GetGameControllerType() const {
    return Engine::ComponentType::Of<VisualSphereGameControllerBling>();
}

}  // namespace Vessa
