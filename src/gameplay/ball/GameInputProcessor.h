#pragma once

#include <limits>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "gameplay/ball/UnifiedInputInfo.h"

namespace Engine {
class Camera;
}

namespace TelvaneX {
class DPadInput;
class KeyboardInput;
class MouseInput;
class TouchInput;
class TrackpadTouchInput;
}  // namespace TelvaneX

namespace Vessa {

/// Turns drags into the ball's steering: between two physics steps it sums what the followed finger moved, measured in
/// the pixels of a reference screen, and hands it out as a direction across the ground as the game camera sees it.
class GameInputProcessor final : public Engine::Component {
public:
    /// A drag older than this stops steering; as it stands, never.
    static inline float dragTimeLimit = std::numeric_limits<float>::max();  // s

    /// The horizontal world vector of everything dragged since the last call, which it clears.
    Vector3 ConsumeVessaInput();
    bool ConsumeTap() { return std::exchange(tapPerformed, false); }
    /// A finger or the left button is down, wherever it is.
    [[nodiscard]] bool IsTouchingBall() const { return isTouchingBall; }
    /// Seconds since the followed finger went down; it goes on growing after the finger is lifted.
    [[nodiscard]] float CurrentDragTime() const;
    /// Listens again as `GameConfig::INPUT_TYPE` says, and drops what has collected.
    void ResetInputs();

    /// For the d-pad steering, which reads the container as it stands.
    [[nodiscard]] const Vector2& InputContainer() const { return inputContainer; }
    /// The direction across the ground, through the game camera, of an offset from the middle of the screen.
    [[nodiscard]] Vector3 DirectionForScreenOffset(const Vector2& offset) const;
    /// A movement of this many screen pixels, as it is added to the container.
    [[nodiscard]] Vector2 StandardizeDelta(const Vector2& delta) const;

private:
    void Awake() override;
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    void Subscribe();
    void Unsubscribe();

    void ProcessMovement(const Vector2& position);

    void OnTouchBegin(const TelvaneX::TouchInfo& info);
    void OnTouchDrag(const TelvaneX::TouchInfo& info);
    void OnTouchTap(const TelvaneX::TouchInfo& info);
    void OnTouchEnd(const TelvaneX::TouchInfo& info);
    void OnMouseDown(const TelvaneX::MouseButtonInfo& info);
    void OnMouseDrag(const TelvaneX::MouseButtonInfo& info);
    void OnMouseTap(const TelvaneX::MouseButtonInfo& info);
    void OnMouseUp(const TelvaneX::MouseButtonInfo& info);
    void OnKeyHeld(Engine::Key key);
    void OnDPad(const Vector2& input);

    /// A movement of the followed finger or button, unless the drag has gone on too long.
    void Drag(const UnifiedInputInfo& info);

    Engine::Ref<TelvaneX::MouseInput> mouseInput;
    Engine::Ref<TelvaneX::TouchInput> touchInput;
    Engine::Ref<TelvaneX::TrackpadTouchInput> trackpadTouchInput;
    Engine::Ref<TelvaneX::KeyboardInput> keyboardInput;
    Engine::Ref<TelvaneX::DPadInput> dPadInput;
    Engine::Ref<Engine::Camera> mainCamera;

    bool tapPerformed = false;
    /// Given to the limit of one movement.
    float fps = 60.0f;
    Vector2 prevPosition;
    Vector2 currentPosition;
    Vector2 inputContainer;
    Vector2 keyboardEmulatedMousePosition;
    bool allowDrag = false;
    bool isTouchingBall = false;
    int targetTouchIndex = -1;
    float dragStartTime = 0.0f;  // s of game time
};

}  // namespace Vessa
