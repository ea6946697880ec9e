#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Vessa {

/// Switches `object` off and on twice, `blinkSeconds` a step, stays on `restSeconds` more, and starts over, until
/// `tween` is killed or started anew. An object that goes meanwhile is left alone.
void StartDoubleBlink(Engine::Tween& tween, const Engine::Owner& owner, const Engine::Ref<Engine::SceneObject>& object,
                      float blinkSeconds, float restSeconds = 0.0f);

}  // namespace Vessa
