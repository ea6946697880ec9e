/*
 * Follows each finger from landing to lifting and turns it into calls on the handlers of the
 * object under it. ProcessFrame gives touches to the current system, where Begin records a press,
 * Move may turn it into a drag, and End closes it. Handlers may switch the system off at any
 * point, so a press is kept either in `presses` or in a local copy while they run, and is ended
 * from whichever place holds it.
 */
#include "engine/canvas/pointer/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/controls/Control.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/runtime/PerRun.h"

namespace Engine {
namespace {

/// How far a finger moves before it drags, in screen heights.
constexpr float dragThreshold = 0.01f;

// In the order they were enabled; the front one is current, and the next takes over when it goes.
std::vector<Ref<EventSystem>> enabledSystems;

SceneObject* ParentOf(const SceneObject& object) {
    const Transform* const parent = object.GetTransform().Parent();
    return parent ? &parent->Object() : nullptr;
}

// The object itself is tried first, then its parents; null when none has an enabled handler.
Ref<SceneObject> FindPressTarget(SceneObject* object) {
    while (object && !FindEnabled<PointerHandler>(*object)) object = ParentOf(*object);
    return object;
}

/// Without a direction, any handler will do.
Ref<DragHandler> FindDragTarget(SceneObject* object, std::optional<Vector2> direction) {
    // A handler that declines the direction does not end the search. A sideways slider in an
    // upright list can thus leave an upward drag to the list.
    for (; object; object = ParentOf(*object)) {
        DragHandler* const handler = FindEnabled<DragHandler>(*object);
        if (handler && (!direction || handler->WantsDrag(*direction)))
            return {*handler, dynamic_cast<Component&>(*handler)};
    }
    return {};
}

void Send(const Ref<SceneObject>& object, void (PointerHandler::*call)(const PointerEvent&), PointerEvent event) {
    if (!object) return;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        auto* const handler = dynamic_cast<PointerHandler*>(component.Get());
        // Enabled is asked right before the call, so one handler can silence those after it.
        if (handler && component->IsEnabled()) Guarded([&] { (handler->*call)(event); });
    }
}

}  // namespace

REGISTER_COMPONENT(EventSystem);

const EventSystem::EndedPress& EventSystem::LastEndedPress() {
    return PerRun<EndedPress>();
}

Ref<EventSystem> EventSystem::Current() {
    return enabledSystems.empty() ? nullptr : enabledSystems.front();
}

bool EventSystem::IsOverUI(Vector2 screenPoint) {
    return Gui::Covers(screenPoint) || (Current() && HitTest(screenPoint));
}

bool EventSystem::IsPointerOverUI() {
    return IsOverUI(Input::MousePosition());
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    // A finger that is not among the touches is over nothing.
    return touch != touches.end() && IsOverUI(touch->position);
}

Ref<SceneObject> EventSystem::HitTest(Vector2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    // Walked in reverse, so the frontmost canvas that is hit wins.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const auto hit = (*canvas)->HitTest(screenPoint)) return hit;
    }
    return {};
}

Ref<SceneObject> EventSystem::PressTarget(Vector2 screenPoint) {
    return FindPressTarget(HitTest(screenPoint));
}

void EventSystem::ProcessFrame() {
    // Asked anew for each finger: a click may switch the system off.
    for (const Touch& touch : Input::Touches()) {
        if (const auto system = Current()) Guarded([&] { system->Process(touch); });
    }
    if (Input::MouseScroll() == Vector2() || !Current()) return;
    // Scrolling needs no press: it goes to the nearest drag handler under the mouse, whatever
    // directions that one wants.
    if (const auto target = FindDragTarget(HitTest(Input::MousePosition()), {})) {
        Guarded([&] { target->OnScroll(Input::MouseScroll()); });
    }
}

void EventSystem::OnEnable() {
    enabledSystems.emplace_back(this);
}

void EventSystem::OnDisable() {
    // Leaves the list first, so that handlers called by End no longer find this system as current.
    // The exchange empties `presses` before they run, and without a click they still get their up
    // and end of drag.
    std::erase(enabledSystems, this);
    for (const Press& press : std::exchange(presses, {})) End(press, false);
}

void EventSystem::Process(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Begin(touch);
    const auto found =
        std::ranges::find(presses, touch.fingerId, [](const Press& press) { return press.event.fingerId; });
    // The finger landed off the interface, or its press has already ended.
    if (found == presses.end()) return;

    // Out of the list while its handlers run, as they may switch this system off.
    Press press = *found;
    presses.erase(found);
    press.event.position = touch.position;
    press.event.delta = touch.deltaPosition;
    if (touch.phase == TouchPhase::Moved) Move(press);
    // If a handler in Move switched the system off, OnDisable could not see this press, so it is
    // ended here. A click needs a touch that truly ended.
    if (touch.IsOver() || Current() != this) return End(press, touch.phase == TouchPhase::Ended);
    presses.push_back(press);
}

void EventSystem::Begin(const Touch& touch) {
    const Ref<SceneObject> hit = HitTest(touch.position);
    // Cleared at every landing, also one that misses, so an older press is not taken for this one.
    PerRun<EndedPress>() = {};
    if (!hit || Gui::Covers(touch.position)) return;
    const Press press{{touch.fingerId, touch.position, touch.position, {}}, hit, FindPressTarget(hit), {}};
    // Listed before the handlers run: if one disables the system, OnDisable finds the press and
    // ends it. `pressed` may be null here, as the finger can still start a drag.
    presses.push_back(press);
    Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void EventSystem::Move(Press& press) {
    const Vector2 travel = press.event.position - press.event.pressPosition;
    // On a screen 1080 pixels high the finger must travel 10.8 pixels.
    if (!press.dragged && glm::length(travel) >= dragThreshold * static_cast<float>(Screen::Height())) {
        press.dragged = FindDragTarget(press.hit, travel);
        // Nobody wants this direction, so it remains a press that can click, and the next move
        // asks again.
        if (!press.dragged) return;
        // A drag on another object calls the press off, and emptying `pressed` keeps End from
        // sending a second up. On the same object the press lives on, and its up comes at the end.
        if (&dynamic_cast<Component&>(*press.dragged).Object() != press.pressed) {
            Send(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, press.event);
        }
        // Asked again, as the up handlers just called may have removed the target.
        if (press.dragged) press.dragged->OnBeginDrag(press.event);
    }
    if (press.dragged) press.dragged->OnDrag(press.event);
}

void EventSystem::End(const Press& press, bool mayClick) {
    // Settled before any handler runs, since one could move or remove what lies under the finger.
    const bool clicks =
        mayClick && !press.dragged && press.pressed && PressTarget(press.event.position) == press.pressed.Get();
    const Control* const control = press.pressed ? FindEnabled<Control>(*press.pressed) : nullptr;
    // Stored ahead of the calls below, so handlers can already read it. A control that does not
    // react is recorded as not clicked, though its handlers still get the click.
    PerRun<EndedPress>() = {press.hit ? press.hit->Path() : std::string(), press.pressed.Get(),
                            clicks && (!control || control->Reacts())};
    Send(press.pressed, &PointerHandler::OnPointerUp, press.event);
    if (clicks) Send(press.pressed, &PointerHandler::OnPointerClick, press.event);
    if (press.dragged) press.dragged->OnEndDrag(press.event);
}

}  // namespace Engine
