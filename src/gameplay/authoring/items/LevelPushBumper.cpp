/*
 * Stretches a push bumper to the chosen shape, width and height without distorting its cap, then
 * applies the theme. RefreshShape scales only the trigger and body containers and shifts the cap
 * to the new height. Bake links the sound emitter, passes on the force and collects the trigger's
 * colliders, switched off.
 */
#include "gameplay/authoring/items/LevelPushBumper.h"

#include "engine/physics/Collider.h"
#include "gameplay/environment/LevelTheme.h"
#include "gameplay/level/PushBumper.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float capHeight = 0.3f;  // m of the height that the base and the cap take
constexpr float baseHeight = 0.25f;

}  // namespace

REGISTER_COMPONENT(LevelPushBumper);

void LevelPushBumper::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("shape", shape)("width", width)("height", height)("force", force);
}

void LevelPushBumper::RefreshShape() {
    auto& bumper = *LevelObject().GetComponent<PushBumper>();
    bumper.SetRound(shape == Shape::Round);
    bumper.GetTransform().SetLocalScale(Math::one);
    // A height of 2 gives a body of 1.7, centred at 0.85 + 0.25 = 1.1 along z. The height must
    // exceed 0.3, or the scale would drop to zero or below.
    const float bodyHeight = height - capHeight;
    for (const auto& container : {bumper.containerTrigger, bumper.containerBody}) {
        if (!container) continue;
        container->SetLocalScale({width, width, bodyHeight});
        container->SetLocalPosition({0.0f, 0.0f, bodyHeight * 0.5f + baseHeight});
    }
    if (bumper.containerMiddleUp) {
        bumper.containerMiddleUp->SetLocalScale(Math::one);
        // The cap is moved, not scaled: its origin stays one metre below the full height.
        bumper.containerMiddleUp->SetLocalPosition({0.0f, 0.0f, height - 1.0f});
    }
    bumper.OnLevelThemeChanged(Theme());
}

void LevelPushBumper::Bake() {
    Engine::SceneObject& object = HandOver();
    auto& emitter = Link<SoundEmitter>(object);
    emitter.type = SoundEmitterType::Trampoline;
    auto& bumper = Link<PushBumper>(object);
    bumper.soundEmitter = emitter;
    bumper.force = force;
    bumper.colliders.clear();
    // Takes at most the first two children, and none if there is no trigger container. A child
    // without a collider is passed over.
    for (int i = 0; bumper.containerTrigger && i < std::min(bumper.containerTrigger->ChildCount(), 2); ++i) {
        if (const auto collider = bumper.containerTrigger->Child(i).Object().GetComponent<Engine::Collider>()) {
            collider->SetEnabled(false);
            bumper.colliders.emplace_back(collider);
        }
    }
}

}  // namespace Vessa
