/*
 * Registers both transitions and reports an object that carries more than one; the extra one is
 * logged, not removed.
 */
#include "ui/transitions/SimpleTransition.h"

namespace Vessa {

REGISTER_COMPONENT(SimpleTransition);
REGISTER_COMPONENT(TransitionAnimator);

void SimpleTransition::Start() {
    if (Object().GetComponents<SimpleTransition>().size() > 1) {
        Engine::Log::Error("Two transition animators were added to the same object: {}", Object().Path());
    }
}

}  // namespace Vessa
