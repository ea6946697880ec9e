/*
 * Sizes a trampoline from its `size` field and fits it out for play. RefreshShape scales the body
 * and the mat on the level object and dresses both renderers from the theme. Bake hands the object
 * over and gives its `Trampoline` the force and a sound emitter. It does not write the size again,
 * so the size reaches play only through the scales that RefreshShape left.
 */
#include "gameplay/authoring/items/bumpers/LevelTrampoline.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/bumpers/Trampoline.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float bodyHeight = 1.9f;     // the body's scale up from the road, whatever its size
constexpr float triggerShare = 0.63f;  // of the size: the mat that throws
constexpr float triggerThickness = 0.1f;

}  // namespace

REGISTER_COMPONENT(LevelTrampoline);

void LevelTrampoline::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("size", size)("force", force);
}

void LevelTrampoline::RefreshShape() {
    auto& trampoline = *LevelObject().GetComponent<Trampoline>();
    if (trampoline.trampoline && trampoline.trampoline->Parent()) {
        trampoline.trampoline->Parent()->SetLocalScale({size, bodyHeight, size});
    }
    if (trampoline.triggerCollider) {
        // At the default size of 1.9 the mat is scaled to 1.9 * 0.63 = 1.197 across, while its
        // thickness stays 0.1 at any size.
        trampoline.triggerCollider->GetTransform().SetLocalScale(
            {size * triggerShare, triggerThickness, size * triggerShare});
    }
    if (Theme().trampoline) {
        trampoline.renderer1->SetSharedMaterials({Theme().trampoline->main});
        trampoline.renderer2->SetSharedMaterials({Theme().trampoline->main});
    }
}

void LevelTrampoline::Bake() {
    Engine::SceneObject& object = HandOver();
    auto& emitter = Link<SoundEmitter>(object);
    emitter.type = SoundEmitterType::Trampoline;
    auto& trampoline = Link<Trampoline>(object);
    trampoline.force = force;
    trampoline.soundEmitter = emitter;
    trampoline.triggerCollider->SetEnabled(false);
}

}  // namespace Vessa
