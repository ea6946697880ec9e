#include "foundation/input/TouchInput.h"

namespace TelvaneX {
namespace {

using Engine::Touch;
using Engine::Input::Touches;

/// The first two fingers that are still down and that `matches` accepts.
template <class Predicate>
std::array<std::optional<TouchInfo>, 2> FindActive(Predicate matches) {
    std::array<std::optional<TouchInfo>, 2> found;
    auto slot = found.begin();
    for (const Touch& touch : Touches()) {
        if (slot != found.end() && !touch.IsOver() && matches(touch.fingerId)) *slot++ = TouchInfo::Of(touch);
    }
    return found;
}

}  // namespace

REGISTER_COMPONENT(TouchInput);

void TouchInput::Update() {
    for (const Touch& touch : Touches()) VerifyTouch(touch, false);
    pair ? FollowDoubleTouch() : BeginDoubleTouch();
}

void TouchInput::BeginDoubleTouch() {
    if (Touches().size() < 2) return;
    const auto [first, second] = FindActive([](int) { return true; });
    // A pair is begun only of two fingers that are down: one that lifted in this frame leaves no gesture to begin.
    if (!second) return Engine::Log::Info("WARNING!  Something went wrong when checking touches!");
    pair = {first->index, second->index};
    OnDoubleTouchBegin(*first, *second);
}

void TouchInput::FollowDoubleTouch() {
    // Fingers keep their order for as long as they are down.
    const auto [first, second] = FindActive([this](int id) { return id == pair->front() || id == pair->back(); });
    if (second) return OnDoubleTouchDrag(*first, *second);
    pair.reset();
    OnDoubleTouchEnd(first);
}

}  // namespace TelvaneX
