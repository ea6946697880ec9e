/*
 * Turns touch, mouse, arrow key or D-pad events into one movement vector over the ground.
 * `Subscribe` picks the devices, and their handlers gather screen offsets in `inputContainer`
 * until `ConsumeVessaInput` empties it and turns the sum into a world direction through the
 * camera. Pointer handlers share one drag state: a press opens it with `allowDrag`, and release or
 * the time limit closes it. `prevPosition` must be set at the press, since each movement is
 * measured from it.
 */
#include "gameplay/ball/GameInputProcessor.h"

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/device/UtilsOld.h"
#include "foundation/game/GameConfig.h"
#include "foundation/input/GeneralInput.h"
#include "gameplay/camera/CameraOperator.h"

namespace Vessa {
namespace {

/// The weight of a drag against the reference screen's pixels.
constexpr float dragWeight = 1.5f;
// Compared squared with the squared length of the gathered input, which saves a square root.
constexpr float shortestInput = 1e-5f;

/// What a held arrow key drags in a frame, in screen pixels.
Vector2 KeyOffset(Engine::Key key, const Vector2& last) {
    switch (key) {
        case Engine::Key::UpArrow: return {0, 10};
        case Engine::Key::DownArrow: return {0, -10};
        case Engine::Key::RightArrow: return {30, 0};
        case Engine::Key::LeftArrow: return {-30, 0};
        default: return last;
    }
}

constexpr std::array arrowKeys{Engine::Key::UpArrow, Engine::Key::DownArrow, Engine::Key::LeftArrow,
                               Engine::Key::RightArrow};

}  // namespace

REGISTER_COMPONENT(GameInputProcessor);

void GameInputProcessor::Awake() {
    if (const auto rig = CameraOperator::Instance()) mainCamera = rig->theCamera;
    allowDrag = false;
    // -1 means that no finger steers, so the next touch may take over.
    targetTouchIndex = -1;
    tapPerformed = false;
}

void GameInputProcessor::Subscribe() {
    // Any input type but 1 listens to the D-pad alone; type 1 takes mouse, touch, trackpad and
    // keys together.
    if (GameConfig::INPUT_TYPE != 1) {
        if ((dPadInput = TelvaneX::GeneralInput::GetDPadInput()))
            dPadInput->OnDPad.Add(*this, &GameInputProcessor::OnDPad);
        return;
    }
    if ((mouseInput = TelvaneX::GeneralInput::GetMouseInput())) {
        mouseInput->OnMouseButtonDown.Add(*this, &GameInputProcessor::OnMouseDown);
        mouseInput->OnMouseButtonDrag.Add(*this, &GameInputProcessor::OnMouseDrag);
        mouseInput->OnMouseButtonTap.Add(*this, &GameInputProcessor::OnMouseTap);
        mouseInput->OnMouseButtonUp.Add(*this, &GameInputProcessor::OnMouseUp);
    }
    // A trackpad's fingers are handled exactly like the screen's.
    const auto listenTo = [this](TelvaneX::TouchSource& source) {
        source.OnTouchBegin.Add(*this, &GameInputProcessor::OnTouchBegin);
        source.OnTouchDrag.Add(*this, &GameInputProcessor::OnTouchDrag);
        source.OnTouchTap.Add(*this, &GameInputProcessor::OnTouchTap);
        source.OnTouchEnd.Add(*this, &GameInputProcessor::OnTouchEnd);
    };
    if ((touchInput = TelvaneX::GeneralInput::GetTouchInput())) listenTo(*touchInput);
    if ((trackpadTouchInput = TelvaneX::GeneralInput::GetTrackpadTouchInput())) listenTo(*trackpadTouchInput);
    if ((keyboardInput = TelvaneX::GeneralInput::GetKeyboardInput())) {
        for (const Engine::Key key : arrowKeys) keyboardInput->AddTrackedKey(key);
        keyboardInput->OnKeyStay.Add(*this, &GameInputProcessor::OnKeyHeld);
    }
}

void GameInputProcessor::Unsubscribe() {
    if (mouseInput) {
        for (Engine::EventBase* event : {&mouseInput->OnMouseButtonDown, &mouseInput->OnMouseButtonDrag,
                                         &mouseInput->OnMouseButtonTap, &mouseInput->OnMouseButtonUp}) {
            event->RemoveAll(*this);
        }
    }
    // The casts give both sources their common base type, so that one loop serves them; a source
    // that was never found is null and skipped.
    for (TelvaneX::TouchSource* source : {static_cast<TelvaneX::TouchSource*>(touchInput.Get()),
                                          static_cast<TelvaneX::TouchSource*>(trackpadTouchInput.Get())}) {
        if (!source) continue;
        for (Engine::EventBase* event :
             {&source->OnTouchBegin, &source->OnTouchDrag, &source->OnTouchTap, &source->OnTouchEnd}) {
            event->RemoveAll(*this);
        }
    }
    if (keyboardInput) keyboardInput->OnKeyStay.RemoveAll(*this);
    if (dPadInput) dPadInput->OnDPad.RemoveAll(*this);
    mouseInput = {};
    touchInput = {};
    trackpadTouchInput = {};
    keyboardInput = {};
    dPadInput = {};
}

void GameInputProcessor::ResetInputs() {
    // Comes before `Subscribe`, so that no handler stays registered from the earlier round. A
    // disabled component ends up listening to nothing.
    Unsubscribe();
    tapPerformed = false;
    ConsumeVessaInput();
    if (IsActiveAndEnabled()) Subscribe();
}

float GameInputProcessor::CurrentDragTime() const {
    return Engine::Time::Now() - dragStartTime;
}

Vector2 GameInputProcessor::StandardizeDelta(const Vector2& delta) const {
    const float limit = UtilsOld::GetScreenTouchLimit(true, fps);
    // The clamp comes before the weight, so one step can add up to 1.5 times the limit. With a
    // multiplier of 1 and a limit of 20, a delta of {30, 0} is cut to {20, 0} and adds {30, 0}.
    return Math::ClampMagnitude(delta * UtilsOld::GetScreenTouchMultiplier(), limit) * dragWeight;
}

void GameInputProcessor::ProcessMovement(const Vector2& position) {
    const Vector2 delta = position - prevPosition;
    // Moving the start along makes each event add only its own step: positions 100, 110, 125 give
    // deltas of 10 and 15.
    prevPosition = currentPosition = position;
    inputContainer += StandardizeDelta(delta);
}

void GameInputProcessor::Drag(const UnifiedInputInfo& info) {
    // Once the limit has passed, the drag is closed for good: neither later drags nor the release
    // add movement, and a tap no longer counts, until a new press sets `allowDrag` again.
    if (CurrentDragTime() > dragTimeLimit) {
        allowDrag = false;
    } else if (allowDrag) {
        ProcessMovement(info.position);
    }
}

void GameInputProcessor::OnTouchBegin(const TelvaneX::TouchInfo& info) {
    if (Engine::EventSystem::IsPointerOverUI(info.index)) return;
    // Only the first finger starts a drag. A second one leaves the start position and time alone,
    // so it cannot make the ball jump or prolong the drag.
    if (targetTouchIndex == -1) {
        tapPerformed = false;
        allowDrag = true;
        prevPosition = currentPosition = info.position;
        targetTouchIndex = info.index;
        dragStartTime = Engine::Time::Now();
    }
    isTouchingBall = true;
}

void GameInputProcessor::OnTouchDrag(const TelvaneX::TouchInfo& info) {
    // Another finger gets through only after the time limit, when `Drag` does nothing but close
    // the drag.
    if (info.index == targetTouchIndex || CurrentDragTime() > dragTimeLimit)
        Drag(UnifiedInputInfo::fromTouchInfo(info));
}

void GameInputProcessor::OnTouchTap(const TelvaneX::TouchInfo&) {
    if (allowDrag) tapPerformed = true;
}

// A finger that the platform cancels ends here too, so that the next finger can steer.
void GameInputProcessor::OnTouchEnd(const TelvaneX::TouchInfo& info) {
    if (info.index != targetTouchIndex) return;
    // Adds the stretch between the last drag event and the release, before `allowDrag` closes.
    if (allowDrag) ProcessMovement(info.position);
    allowDrag = false;
    isTouchingBall = false;
    targetTouchIndex = -1;
}

void GameInputProcessor::OnMouseDown(const TelvaneX::MouseButtonInfo& info) {
    if (info.index != 0 || Engine::EventSystem::IsPointerOverUI()) return;
    tapPerformed = false;
    allowDrag = true;
    isTouchingBall = true;
    prevPosition = currentPosition = info.position;
    dragStartTime = Engine::Time::Now();
}

void GameInputProcessor::OnMouseDrag(const TelvaneX::MouseButtonInfo& info) {
    if (info.index == 0) Drag(UnifiedInputInfo::fromMouseInfo(info));
}

void GameInputProcessor::OnMouseTap(const TelvaneX::MouseButtonInfo& info) {
    if (info.index == 0 && allowDrag) tapPerformed = true;
}

void GameInputProcessor::OnMouseUp(const TelvaneX::MouseButtonInfo& info) {
    if (info.index != 0) return;
    if (allowDrag) ProcessMovement(info.position);
    allowDrag = false;
    isTouchingBall = false;
}

void GameInputProcessor::OnKeyHeld(Engine::Key key) {
    // Starting from zero makes the whole key offset count as this event's delta, so a held key
    // adds the same step each time.
    prevPosition = currentPosition = Math::zero;
    keyboardEmulatedMousePosition = KeyOffset(key, keyboardEmulatedMousePosition);
    ProcessMovement(keyboardEmulatedMousePosition);
}

void GameInputProcessor::OnDPad(const Vector2& input) {
    // Replaces the sum instead of adding to it: the pad reports how far it is pushed, so two
    // reports of {0.5, 0} before a read leave {0.5, 0}. It also skips the scaling and limit of
    // `StandardizeDelta`.
    inputContainer = input;
}

Vector3 GameInputProcessor::ConsumeVessaInput() {
    const Vector2 collected = inputContainer;
    // Input this short stays in the container and can still add up with later steps.
    if (Math::SqrLength(collected) < shortestInput * shortestInput) return Math::zero;
    const Vector3 direction = DirectionForScreenOffset(collected);
    inputContainer = Math::zero;
    const Vector3 across{direction.x, 0.0f, direction.z};
    // The camera decides only the heading; the length is that of the screen input. An offset of
    // {3, 4} gives a vector of length 5, however far away the plane was hit.
    return Math::Normalized(across) * Math::length(collected);
}

Vector3 GameInputProcessor::DirectionForScreenOffset(const Vector2& offset) const {
    if (!mainCamera) return Math::zero;
    const Engine::Transform& view = mainCamera->GetTransform();
    // The plane passes through this point, where the middle of the view meets the far clip plane,
    // so the offset's hit point minus this one is the direction on the plane.
    const Vector3 farPoint = view.Position() + view.Forward() * mainCamera->farClipPlane;
    // The camera's up, tilted back by its nominal pitch: a plane facing it lies flat under the nominal view.
    const Vector3 normal =
        Math::Normalized(Math::AngleAxis(-GameConfig::CAMERA_ANGLE_VERTICAL(), view.Right()) * view.Up());
    // The middle pixel, as whole pixels.
    const int middleX = Engine::Screen::Width() / 2;
    const int middleY = Engine::Screen::Height() / 2;
    const Vector2 centre{static_cast<float>(middleX), static_cast<float>(middleY)};
    const Engine::Ray ray = mainCamera->ScreenPointToRay(centre + offset);
    const float denominator = Math::dot(ray.direction, normal);
    // A ray parallel to the plane never meets it; 0 avoids dividing by zero.
    const float t = std::abs(denominator) <= 8.0f * std::numeric_limits<float>::denorm_min()
                        ? 0.0f
                        : (Math::dot(farPoint, normal) - Math::dot(ray.origin, normal)) / denominator;
    const Vector3 moved = ray.PointAt(t) - farPoint;
    // A negative `t` puts the hit behind the ray's origin, where the direction comes out reversed;
    // the sign turns it back.
    return t < 0.0f ? -moved : moved;
}

}  // namespace Vessa
