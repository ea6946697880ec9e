/*
 * Looks for a current event system on Start and, if there is none, activates the spare's object
 * and enables the spare.
 */
#include "ui/framework/EventSystemHandler.h"

#include "engine/canvas/pointer/EventSystem.h"

REGISTER_COMPONENT(EventSystemHandler);

void EventSystemHandler::Describe(Engine::Fields& fields) {
    fields("handledEventSystem", handledEventSystem);
}

void EventSystemHandler::Start() {
    if (Engine::EventSystem::Current()) return;
    handledEventSystem->Object().SetActive(true);
    handledEventSystem->SetEnabled(true);
}
