/*
 * Fills the caller's tween with an endless cycle of two blinks and an optional rest.
 */
#include "ui/effects/DoubleBlink.h"

#include "engine/scene/SceneObject.h"

namespace Vessa {

void StartDoubleBlink(Engine::Tween& tween, const Engine::Owner& owner, const Engine::Ref<Engine::SceneObject>& object,
                      float blinkSeconds, float restSeconds) {
    const auto shown = [object](bool state) {
        return [object, state] {
            // The object may be gone by the time a step runs.
            if (object) object->SetActive(state);
        };
    };
    tween.Start(owner)
        .Wait(blinkSeconds)
        .Call(shown(false))
        .Wait(blinkSeconds)
        .Call(shown(true))
        .Wait(blinkSeconds)
        .Call(shown(false))
        .Wait(blinkSeconds)
        .Call(shown(true));
    // With 0.1 and 1, it is hidden at 0.1 to 0.2 and 0.3 to 0.4, and repeats after 1.4 s.
    if (restSeconds > 0.0f) tween.Wait(restSeconds);
    tween.Loop();
}

}  // namespace Vessa
