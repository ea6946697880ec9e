/*
 * Scrolls by changing the content's anchored position, within the ends that `Range` works out. A
 * drag places the content directly and may pull it past an end; `LateUpdate` measures the speed
 * meanwhile, and after the release `Glide` coasts or springs back. The wheel and the setters go
 * through `JumpTo`, which stops at the ends. `LateUpdate` also compares positions between frames
 * to raise `onValueChanged`, and runs after the layouts.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/layout/Layout.h"

namespace Engine {
namespace {

constexpr float springSeconds = 0.1f;
constexpr float speedLeftAfterASecond = 0.135f;
constexpr float restingSpeed = 2.0f;        // units/s
constexpr float velocitySmoothing = 15.0f;  // 1/s
constexpr float rubberStiffness = 0.55f;
constexpr float unitsPerNotch = 120.0f;

Vector2 ClampTo(const Rect& range, Vector2 position) {
    return glm::clamp(position, range.Min(), range.Max());
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields("content", content)("horizontal", horizontal)("vertical", vertical);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    // Counted back from the maximum, because content moved furthest right shows its left end. An
    // axis with no travel reports the left or the top.
    const Vector2 travelled = range.Max() - content->AnchoredPosition();
    return {range.width > 0.0f ? travelled.x / range.width : 0.0f,
            range.height > 0.0f ? travelled.y / range.height : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    // `Range` depends on the content's size, so the layout has to be up to date first.
    Layout::RebuildAll(content->Object());
    const Rect range = Range();
    JumpTo(range.Max() - range.Size() * position);
}

void ScrollView::CenterOn(const RectTransform& target) {
    Layout::RebuildAll(content->Object());
    const Vector2 place(content->GetTransform().Parent()->InverseTransformPoint(target.WorldCenter()));
    // Moves the content by the gap between the view's centre and the target, both in the parent's
    // space: a target at -400 with the centre at -100 moves it up by 300.
    JumpTo(content->AnchoredPosition() + content->ParentRect().Center() - place);
}

bool ScrollView::WantsDrag(Vector2 direction) const {
    // The longer direction decides, and a tie counts as vertical.
    return content && (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Keeps the distance from finger to content, so the content does not jump to the finger.
    grip = content->AnchoredPosition() - InView(event.position);
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!grip) return;
    const Vector2 wanted = InView(event.position) + *grip;
    const Vector2 allowed = ClampTo(Range(), wanted);
    const Vector2 pull = (wanted - allowed) * rubberStiffness;
    // The pull beyond an end grows ever more slowly and stays below the view's size. In a view 400
    // high, a finger 200 too far gives 110 after the stiffness, then 110 / 1.275, about 86. The
    // minimum of 1 avoids dividing by zero.
    MoveTo(allowed + pull / (1.0f + glm::abs(pull) / glm::max(content->ParentRect().Size(), 1.0f)));
}

void ScrollView::OnScroll(Vector2 amount) {
    if (!content) return;
    // A view that scrolls only sideways also obeys the ordinary vertical wheel.
    const Vector2 notches = vertical ? -amount : Vector2(amount.y - amount.x, 0.0f);
    JumpTo(content->AnchoredPosition() + notches * unitsPerNotch);
}

void ScrollView::OnDisable() {
    grip.reset();
    velocity = {};
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!content || seconds <= 0.0f) return;
    if (grip) {
        // Moves part of the way to the newest speed, a quarter at 60 frames a second, so one
        // uneven frame does not decide the glide.
        velocity =
            Math::Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, velocitySmoothing * seconds);
    } else {
        Glide(seconds);
    }
    if (std::exchange(lastPosition, content->AnchoredPosition()) != content->AnchoredPosition())
        onValueChanged(NormalizedPosition());
}

Rect ScrollView::Range() const {
    const Rect view = content->ParentRect();
    const Rect own = content->LocalRect();
    // The offset between local and anchored positions; taking it away below gives the range in
    // anchored positions.
    const Vector2 origin = Vector2(content->GetTransform().LocalPosition()) - content->AnchoredPosition();
    const Vector2 atTopLeft = Vector2(view.x - own.x, view.Max().y - own.Max().y) - origin;
    // Content 1000 high in a view of 400 can travel 600. Smaller content gets 0, so both ends meet
    // at the top left.
    const Vector2 travel = glm::max(own.Size() - view.Size(), 0.0f);
    return {atTopLeft.x - travel.x, atTopLeft.y, travel.x, travel.y};
}

Vector2 ScrollView::InView(Vector2 screenPoint) const {
    return GetRectTransform().ScreenToLocal(screenPoint);
}

void ScrollView::MoveTo(Vector2 position) {
    const Vector2 current = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollView::JumpTo(Vector2 position) {
    // Otherwise an earlier glide would carry on from the new place.
    velocity = {};
    MoveTo(ClampTo(Range(), position));
}

void ScrollView::Glide(float seconds) {
    constexpr float closeEnough = 0.05f;
    Vector2 position = content->AnchoredPosition();
    const Vector2 allowed = ClampTo(Range(), position);
    for (int axis = 0; axis < 2; ++axis) {
        // Each axis chooses for itself: past an end it springs back, within the ends it coasts.
        if (std::abs(position[axis] - allowed[axis]) > closeEnough) {
            position[axis] = Math::SmoothDamp(position[axis], allowed[axis], velocity[axis], springSeconds, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: two steps of half a
            // second leave 0.135 of the speed, as one whole second does.
            velocity[axis] *= std::abs(velocity[axis]) < restingSpeed ? 0.0f : std::pow(speedLeftAfterASecond, seconds);
            position[axis] += velocity[axis] * seconds;
        }
    }
    MoveTo(position);
}

}  // namespace Engine
