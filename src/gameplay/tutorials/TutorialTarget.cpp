/*
 * Switches the target's trigger off when it is activated and on again at a level reset, which also
 * names the object.
 */
#include "gameplay/tutorials/TutorialTarget.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace Vessa {

REGISTER_COMPONENT(TutorialTarget);

void TutorialTarget::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("index", index)("group", group)("theRenderer", theRenderer)("triggerCollider", triggerCollider);
}

void TutorialTarget::SetActivated(bool state) {
    isActivated = state;
    triggerCollider->SetEnabled(!state);
}

void TutorialTarget::OnLevelReset() {
    SetActivated(false);
    // Group 2 and index 3 give "Tutorial 2 Target 3".
    Object().SetName(fmt::format("Tutorial {} Target {}", group, index));
}

void TutorialTarget::OnLevelEnablePhysics(bool state) {
    triggerCollider->SetEnabled(state);
}

}  // namespace Vessa
