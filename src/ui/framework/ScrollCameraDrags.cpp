#include "ui/framework/ScrollCameraDrags.h"

#include "foundation/input/GeneralInput.h"
#include "ui/framework/ScrollCamera.h"

namespace Vessa {

REGISTER_COMPONENT(ScrollCameraDrags);

void ScrollCameraDrags::Awake() {
    scroll = GetComponent<ScrollCamera>();
    if (!scroll) Engine::Log::Error("ScrollCameraDrags on {} has no ScrollCamera beside it", Object().Name());
}

void ScrollCameraDrags::OnEnable() {
    if (!scroll || !(touches = TelvaneX::GeneralInput::GetTouchInput())) return;
    touches->OnTouchBegin.Add(*this, &ScrollCameraDrags::OnTouchBegin);
    touches->OnTouchDrag.Add(*this, &ScrollCameraDrags::OnTouchDrag);
    touches->OnTouchEnd.Add(*this, &ScrollCameraDrags::OnTouchEnd);
}

// A drag cut off here ends where its finger was last seen, so that the camera glides on from it.
void ScrollCameraDrags::OnDisable() {
    if (touches) {
        for (Engine::EventBase* event : {&touches->OnTouchBegin, &touches->OnTouchDrag, &touches->OnTouchEnd})
            event->RemoveAll(*this);
    }
    if (std::exchange(finger, noFinger) != noFinger && scroll) scroll->DragEnd({lastPosition, 0.0f});
}

void ScrollCameraDrags::OnTouchBegin(const TelvaneX::TouchInfo& touch) {
    if (finger != noFinger) return;
    scroll->DragBegin({touch.position, 0.0f});
    // A refused finger is not followed: a second one may still begin a drag.
    if (!scroll->HasInput()) return;
    finger = touch.index;
    lastPosition = touch.position;
}

void ScrollCameraDrags::OnTouchDrag(const TelvaneX::TouchInfo& touch) {
    if (touch.index != finger) return;
    lastPosition = touch.position;
    scroll->DragContinue({touch.position, 0.0f});
}

void ScrollCameraDrags::OnTouchEnd(const TelvaneX::TouchInfo& touch) {
    if (touch.index != finger) return;
    finger = noFinger;
    scroll->DragEnd({touch.position, 0.0f});
}

}  // namespace Vessa
