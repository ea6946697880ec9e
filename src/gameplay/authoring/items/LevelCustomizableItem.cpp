#include "gameplay/authoring/items/LevelCustomizableItem.h"

#include "engine/core/Log.h"
#include "foundation/game/Tags.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/CustomizableItem.h"
#include "gameplay/obstacles/PushObject.h"

namespace Vessa {

REGISTER_COMPONENT(LevelCustomizableItem);

void LevelCustomizableItem::Bake() {
    Engine::SceneObject& object = HandOver();
    object.SetName("Customizable Item");
    CustomizableItem& item = Link<CustomizableItem>(object);
    item.children.clear();

    // The parts on the object itself belong to the whole, not to its pieces.
    for (const Engine::Ref<LevelPart>& part : object.GetComponentsInChildren<LevelPart>(true)) {
        if (&part->Object() == &object) continue;
        part->SetLevel(&GetLevel());
        item.children.push_back(part);
        Engine::Log::Info("Customizable Item level part: {}", part->Object().Name());
        // A cone set into a decoration is held by it, and must not topple off.
        if (auto* cone = dynamic_cast<CustomTrafficCone*>(part.Get())) cone->DisablePhysics();
    }

    if (Object().CompareTag(Tags::HARDCORE_SECTION)) GetLevel().hardcoreSectionEntry.emplace_back(object);
}

}  // namespace Vessa
