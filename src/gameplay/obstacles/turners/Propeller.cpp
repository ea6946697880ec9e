/*
 * Builds a full propeller from a single blade and dresses the hub and blades from the level theme.
 * Init makes the copies and collects their renderers and colliders; the turning itself is left to
 * the base. A theme may arrive before or after that, so the dressing works with or without the
 * copies.
 */
#include "gameplay/obstacles/turners/Propeller.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(Propeller);

void Propeller::Describe(Engine::Fields& fields) {
    TurningObject::Describe(fields);
    fields("hub", hub)("blade0", blade0)("bladeCount", bladeCount);
}

void Propeller::OnLevelThemeChanged(const LevelTheme& theme) {
    const auto& set = theme.propeller;
    if (!set) return;
    // Before the level is put together there is only the first blade, which the others copy.
    const auto dress = [](const Engine::Ref<Engine::SceneObject>& object, const MaterialSet::Materials& materials) {
        if (!object) return;
        if (const auto renderer = object->GetComponent<Engine::Renderer>()) renderer->SetSharedMaterials(materials);
    };
    dress(hub, set->HubSlots());
    if (blades.empty()) dress(blade0, set->BladeSlots());
    for (const auto& blade : blades) dress(blade, set->BladeSlots());
}

void Propeller::Init() {
    TurningObject::Init();
    if (hub) rendererHub = hub->GetComponent<Engine::Renderer>();
    // The lists are rebuilt from empty, so that no blade is listed twice.
    blades.clear();
    renderersBlades.clear();
    if (blade0) {
        Engine::Transform* parent = blade0->GetTransform().Parent();
        // At least one blade, which also keeps the division below from being by zero.
        const int count = std::max(bladeCount, 1);
        for (int i = 0; i < count; ++i) {
            // The first blade is the original itself, so a count of 3 makes only two copies.
            Engine::SceneObject& blade = i == 0 ? *blade0 : Engine::Instantiate(*blade0, parent);
            blade.SetName(fmt::format("Blade_{}", i));
            auto& transform = blade.GetTransform();
            transform.SetParent(parent, false);
            // Three blades stand at 0, 120 and 240 degrees, each with the same origin on the axis.
            transform.SetLocalEulerAngles({0.0f, 360.0f / static_cast<float>(count) * static_cast<float>(i), 0.0f});
            transform.SetLocalPosition(Math::zero);
            transform.SetLocalScale(Math::one);
            blades.emplace_back(blade);
            renderersBlades.push_back(blade.GetComponent<Engine::Renderer>());
        }
    }
    // Gathered after the copies are made, so that the base's physics switch reaches their
    // colliders too.
    colliders = Object().GetComponentsInChildren<Engine::Collider>(true);
}

}  // namespace Vessa
