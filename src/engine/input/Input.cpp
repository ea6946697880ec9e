/*
 * Gathers device events and hands them to the game a frame at a time. The `Feed` functions write
 * to `state.reported` and `state.fingers` as events arrive. `BeginFrame` moves these into
 * `state.frame` and `state.touches`, from which the queries answer. A press and release between
 * two frames is therefore not lost: a button shows both at once, and a finger plays its phases
 * over several frames.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace Engine::Input {
namespace {

constexpr int mouseFingerId = 0;

/// The keys of a keyboard or the buttons of a mouse.
template <class Id>
struct Buttons {
    // `held` lasts from frame to frame, while the other sets describe one frame. An id must be
    // below 128.
    std::bitset<128> held, pressed, released, repeated;

    static std::size_t Bit(Id id) { return static_cast<std::size_t>(id); }

    void Change(Id id, bool isDown) {
        // Set by each report of the key being down, the first included, whereas `pressed` needs a
        // change from up to down.
        if (isDown) repeated.set(Bit(id));
        if (held[Bit(id)] != isDown) (isDown ? pressed : released).set(Bit(id));
        held[Bit(id)] = isDown;
    }

    // Returns what was gathered and keeps only `held`, so that a key still down stays down without
    // a new report.
    Buttons TakeFrame() { return std::exchange(*this, {held, {}, {}, {}}); }
};

/// A finger from its coming down until the game has seen it go.
struct Finger {
    int id = 0;
    Vector2 start;
    Vector2 latest;
    // Where the game last saw the finger; empty until its `Began` has been given out.
    std::optional<Vector2> shown;
    std::optional<TouchPhase> ending;
    bool isGone = false;

    // Gives one phase per call. A finger that comes down at x 10, moves to 30 and lifts before the
    // next frame is seen as `Began` at 10, `Moved` by 20 to 30, then `Ended` at 30. The ending
    // waits until the latest position has been shown.
    Touch NextTouch() {
        Touch touch{id, TouchPhase::Began, start, {}, Time::UnscaledDeltaTime()};
        if (shown) {
            touch.position = latest;
            touch.deltaPosition = latest - *shown;
            touch.phase = latest != *shown ? TouchPhase::Moved : ending.value_or(TouchPhase::Stationary);
        }
        shown = touch.position;
        isGone = touch.IsOver();
        return touch;
    }
};

struct Devices {
    Buttons<Key> keys;
    Buttons<MouseButton> mouse;
    Vector2 position;
    Vector2 scroll;
    std::string text;
};

struct State {
    Devices reported;
    Devices frame;
    Vector2 mouseDelta;
    /// Until the mouse is first reported its position is unknown, and that first report is no motion.
    bool mouseReported = false;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    bool leftButtonIsMouse = false;
    bool multiTouch = true;
    /// With multi-touch off, the finger that is reported.
    std::optional<int> soleFinger;
} state;

/// With multi-touch off: whether the touch is the sole finger's. A finger becomes it when it comes down while none is.
bool IsSoleFinger(const Touch& touch) {
    if (!state.soleFinger && touch.phase == TouchPhase::Began) state.soleFinger = touch.fingerId;
    if (state.soleFinger != touch.fingerId) return false;
    // The final touch still counts as the sole finger's, so the game sees it end. Only then can
    // another finger take its place.
    if (touch.IsOver()) state.soleFinger.reset();
    return true;
}

// Passes over a finger that is already ending, as the same id may have come down again. The
// pointer holds only until `state.fingers` gains or loses an entry.
Finger* FingerOnScreen(int id) {
    const auto found =
        std::ranges::find_if(state.fingers, [id](const Finger& finger) { return finger.id == id && !finger.ending; });
    return found == state.fingers.end() ? nullptr : &*found;
}

}  // namespace

std::span<const Touch> Touches() {
    return state.touches;
}

Vector2 MousePosition() {
    return state.frame.position;
}

Vector2 MouseDelta() {
    return state.mouseDelta;
}

Vector2 MouseScroll() {
    return state.frame.scroll;
}

bool GetMouseButton(MouseButton button) {
    return state.frame.mouse.held[Buttons<MouseButton>::Bit(button)];
}

bool GetMouseButtonDown(MouseButton button) {
    return state.frame.mouse.pressed[Buttons<MouseButton>::Bit(button)];
}

bool GetMouseButtonUp(MouseButton button) {
    return state.frame.mouse.released[Buttons<MouseButton>::Bit(button)];
}

void SetLeftButtonIsMouse(bool isMouse) {
    // Lets go under the old meaning first; otherwise the release would later go to the other one,
    // and the finger or button would stay down.
    Feed::MouseButtonChange(MouseButton::Left, false);
    state.leftButtonIsMouse = isMouse;
}

void SetMultiTouch(bool enabled) {
    state.multiTouch = enabled;
    state.soleFinger.reset();
    // The finger on the screen the longest stays, from this very frame.
    if (!enabled && !state.touches.empty()) {
        // A copy, because `assign` overwrites the list that it comes from.
        const Touch first = state.touches.front();
        if (!first.IsOver()) state.soleFinger = first.fingerId;
        state.touches.assign(1, first);
    }
}

bool GetKey(Key key) {
    return state.frame.keys.held[Buttons<Key>::Bit(key)];
}

bool GetKeyDown(Key key) {
    return state.frame.keys.pressed[Buttons<Key>::Bit(key)];
}

bool GetKeyUp(Key key) {
    return state.frame.keys.released[Buttons<Key>::Bit(key)];
}

bool GetKeyRepeated(Key key) {
    return state.frame.keys.repeated[Buttons<Key>::Bit(key)];
}

const std::string& TypedText() {
    return state.frame.text;
}

void Feed::FingerDown(int fingerId, const Vector2& position) {
    // If the id is still down, its earlier touch is ended first, so that at most one finger per id
    // is on the screen.
    FingerUp(fingerId);
    state.fingers.push_back({fingerId, position, position, {}, {}});
}

void Feed::FingerMove(int fingerId, const Vector2& position) {
    if (Finger* const finger = FingerOnScreen(fingerId)) finger->latest = position;
}

void Feed::FingerUp(int fingerId) {
    if (Finger* const finger = FingerOnScreen(fingerId)) finger->ending = TouchPhase::Ended;
}

void Feed::CancelFingers() {
    // A finger that has already lifted keeps its `Ended`.
    for (Finger& finger : state.fingers) finger.ending = finger.ending.value_or(TouchPhase::Canceled);
}

void Feed::MouseMove(const Vector2& position) {
    // Moving the frame's position along makes the next `mouseDelta` leave out the jump from the
    // unknown place.
    if (!std::exchange(state.mouseReported, true)) state.frame.position = position;
    state.reported.position = position;
    FingerMove(mouseFingerId, position);
}

void Feed::MouseButtonChange(MouseButton button, bool isDown) {
    if (button != MouseButton::Left || state.leftButtonIsMouse) {
        state.reported.mouse.Change(button, isDown);
    } else if (isDown) {
        // Unless it is set to be a mouse button, the left button acts as a finger, starting at the
        // mouse's last reported position.
        FingerDown(mouseFingerId, state.reported.position);
    } else {
        FingerUp(mouseFingerId);
    }
}

void Feed::Scroll(const Vector2& amount) {
    state.reported.scroll += amount;
}

void Feed::KeyChange(Key key, bool isDown) {
    if (key != Key::None) state.reported.keys.Change(key, isDown);
}

void Feed::Text(std::string_view text) {
    state.reported.text += text;
}

void BeginFrame() {
    Devices& reported = state.reported;
    // Must come before `state.frame` is replaced, as it needs the previous position.
    state.mouseDelta = reported.position - state.frame.position;
    state.frame = {reported.keys.TakeFrame(), reported.mouse.TakeFrame(), reported.position,
                   std::exchange(reported.scroll, {}), std::exchange(reported.text, {})};

    state.touches.clear();
    for (Finger& finger : state.fingers) {
        // A second tap of the same finger waits until the first has been seen to end.
        if (std::ranges::count(state.touches, finger.id, &Touch::fingerId) == 0)
            state.touches.push_back(finger.NextTouch());
    }
    // Runs after every finger has had its turn, so that hidden fingers also go through their
    // phases and are removed. The check changes `soleFinger`, so the order of the touches matters.
    if (!state.multiTouch) std::erase_if(state.touches, [](const Touch& touch) { return !IsSoleFinger(touch); });
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.isGone; });
}

void Reset() {
    // Also restores the settings: multi-touch is on and the left button acts as a finger again.
    state = {};
}

}  // namespace Engine::Input
