/*
 * Hides its object at the first update, then removes itself.
 */
#include "ui/framework/WaitOneFrameAndDeactivate.h"

#include "ui/framework/UIItem.h"

REGISTER_COMPONENT(WaitOneFrameAndDeactivate);

void WaitOneFrameAndDeactivate::Update() {
    if (const auto item = GetComponent<Vessa::UIItem>()) {
        // Hide ignores an item already marked hidden, so the flag is raised first.
        item->isVisible = true;
        item->Hide(true);
    } else {
        Object().SetActive(false);
    }
    Engine::DestroyImmediate(*this);
}
