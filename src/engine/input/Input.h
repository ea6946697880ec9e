#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this frame. Positions are pixels from the screen's lower left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    /// The size of the contact and how uncertain it is. A pointer counts as a small fingertip.
    float radius = 10.0f;
    float radiusVariance = 0.0f;

    [[nodiscard]] bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class MouseButton { Left, Right, Middle };

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End, PageUp, PageDown,
    Space, Return, Escape, Backspace, Delete, Tab, Plus, Minus,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

/// What the player does in this frame. The left mouse button is a finger and nothing else.
namespace Input {

/// A finger shows each of its phases for a frame of its own, however quick the tap.
std::span<const Touch> Touches();

Vector2 MousePosition();
Vector2 MouseDelta();
Vector2 MouseScroll();
/// Held; pressed in this frame; released in this frame.
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);
/// For development scenes: the left button is a mouse button and no finger.
void SetLeftButtonIsMouse(bool isMouse);
/// Off, the screen reports one finger at most: the first to come down (or, when switched off, the one on the screen the
/// longest), until it lifts. Fingers that come down beside it are never reported, not even once it has gone. On by
/// default.
void SetMultiTouch(bool enabled);

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// True when pressed, and again and again while held, as for editing text.
bool GetKeyRepeated(Key key);
/// The UTF-8 text typed since the last frame.
const std::string& TypedText();

/// What the window, a test or a script reports. The game sees it from the next frame on.
namespace Feed {

void FingerDown(int fingerId, const Vector2& position);
void FingerMove(int fingerId, const Vector2& position);
void FingerUp(int fingerId);
void CancelFingers();
void MouseMove(const Vector2& position);
void MouseButtonChange(MouseButton button, bool isDown);
void Scroll(const Vector2& amount);
void KeyChange(Key key, bool isDown);
void Text(std::string_view text);

}  // namespace Feed

/// For the runtime.
void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace Engine
