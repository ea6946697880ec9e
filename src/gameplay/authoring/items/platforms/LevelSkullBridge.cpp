/*
 * Carries the item's length into its bridge, which is laid out again at each shape refresh.
 */
#include "gameplay/authoring/items/platforms/LevelSkullBridge.h"

#include "gameplay/obstacles/platforms/SkullBridgeContainer.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkullBridge);

void LevelSkullBridge::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("length", length);
}

void LevelSkullBridge::RefreshShape() {
    // The level object must already hold the container; none is added here.
    auto& bridge = *LevelObject().GetComponent<SkullBridgeContainer>();
    bridge.bridgeLength = length;
    bridge.LayOut();
}

}  // namespace Vessa
