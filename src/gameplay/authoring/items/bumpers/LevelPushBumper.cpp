/*
 * Shapes a standing bumper from its fields on each refresh, and gives it its force and its sound
 * when baked. The force plays no part in the refresh, as it does not change how the bumper looks.
 */
#include "gameplay/authoring/items/bumpers/LevelPushBumper.h"

#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/bumpers/PushBumper.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {

REGISTER_COMPONENT(LevelPushBumper);

void LevelPushBumper::Describe(Engine::Fields& fields) {
    PointItem::Describe(fields);
    fields("shape", shape)("width", width)("height", height)("force", force);
}

void LevelPushBumper::RefreshShape() {
    // The template's level object must hold a PushBumper, as the result is used without a check.
    auto& bumper = *LevelObject().GetComponent<PushBumper>();
    bumper.SetRound(shape == Shape::Round);
    bumper.GetTransform().SetLocalScale(Math::one);
    bumper.Resize(width, height);
    bumper.OnLevelThemeChanged(Theme());
}

void LevelPushBumper::Bake() {
    Engine::SceneObject& object = HandOver();
    auto& emitter = Link<SoundEmitter>(object);
    emitter.type = SoundEmitterType::Trampoline;
    auto& bumper = Link<PushBumper>(object);
    bumper.soundEmitter = emitter;
    bumper.force = force;
    bumper.TakeTriggers();
}

}  // namespace Vessa
