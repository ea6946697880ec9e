/*
 * Rebuilds a text line and a JSON dump of the viewed object at a set frame interval, and lists
 * both among its own fields. The JSON is made by having each component describe itself into a
 * fresh field list.
 */
#include "foundation/scene/ObjectViewAsJson.h"

#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(ObjectViewAsJson);

void ObjectViewAsJson::Describe(Engine::Fields& fields) {
    fields("objectToView", objectToView)("refreshRate", refreshRate);
    fields("objectStr", objectStr)("objectJson", objectJson);
}

void ObjectViewAsJson::Update() {
    // The first test also shields the modulo from a zero rate. At 10, the refresh falls on frames
    // 10, 20, 30 and so on.
    if (refreshRate <= 0 || Engine::Time::FrameCount() % refreshRate == 0) Refresh();
}

void ObjectViewAsJson::Refresh() {
    // The old JSON is cleared too, so it can't be taken for that of a current object.
    if (!objectToView) {
        objectStr = "No object assigned.";
        objectJson.clear();
        return;
    }
    Engine::SceneObject& viewed = *objectToView;
    std::string kinds;
    Engine::Json components = Engine::Json::Object();
    for (const Engine::Ref<Engine::Component>& component : viewed.GetComponents<Engine::Component>()) {
        const std::string_view kind = component->GetComponentType().Name();
        kinds += kinds.empty() ? std::string(kind) : fmt::format(", {}", kind);
        Engine::Fields fields;
        component->Describe(fields);
        // Entries are keyed by type name, not by position on the object.
        components.Set(std::string(kind), fields.Write());
    }
    objectStr = fmt::format("{} ({})", viewed.Name(), kinds);
    objectJson = Engine::Json::Object({{"name", viewed.Name()}, {"components", std::move(components)}}).Dump(2);
}
