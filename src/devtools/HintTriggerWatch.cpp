/*
 * Counts the enter and exit events of the hint triggers and rewrites the label after each one.
 */
#include "devtools/HintTriggerWatch.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "gameplay/level/BallTriggers.h"

namespace Vessa {

REGISTER_COMPONENT(HintTriggerWatch);

void HintTriggerWatch::Describe(Engine::Fields& fields) {
    fields("label", label);
}

void HintTriggerWatch::Start() {
    TutorialHintTrigger::OnTutorialHintTriggerEnter.Add(*this, [this] {
        ++entered;
        Report();
    });
    TutorialHintTrigger::OnTutorialHintTriggerExit.Add(*this, [this] {
        ++left;
        Report();
    });
    // Shows both counts as 0 from the start; otherwise the label would keep its earlier text until
    // the first event.
    Report();
}

void HintTriggerWatch::Report() {
    label->SetText(fmt::format("HINT SHOWN {}  HIDDEN {}", entered, left));
}

}  // namespace Vessa
