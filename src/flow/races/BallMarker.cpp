/*
 * Projects a point above a ball onto the marker's parent canvas, then sizes and places the marker
 * there. Start looks up the canvas, its rectangle and the marker's full size, and Follow later
 * relies on them: it runs the projection, the view test, the resize and the clamp in that order.
 * Missing references lead to early returns rather than a failure.
 */
#include "flow/races/BallMarker.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "foundation/ball/VessaTarget.h"

namespace Vessa {

namespace {

constexpr float fullSizeWithin = 2.0f;  // m from the player's ball
constexpr float shrinkOver = 10.0f;     // m beyond that, to half size
constexpr float smallestShare = 0.5f;

}  // namespace

void BallMarker::Describe(Engine::Fields& fields) {
    fields("theCamera", theCamera)("vessaTarget", vessaTarget)("vessaTargetPlayer", vessaTargetPlayer);
}

void BallMarker::Start() {
    _rectTransform = GetComponent<Engine::RectTransform>();
    if (const Engine::Transform* parent = GetTransform().Parent()) {
        canvas = parent->Object().GetComponent<Engine::Canvas>();
        canvasRT = parent->Object().GetComponent<Engine::RectTransform>();
    }
    // Follow scales from this stored size, not from the current one, so the shrink doesn't build
    // up frame by frame.
    if (_rectTransform) initialSize = _rectTransform->Size();
}

std::optional<Vector2> BallMarker::ToCanvas(const Vector3& world) const {
    if (!theCamera || !canvasRT) return std::nullopt;
    Vector3 screen = theCamera->WorldToScreenPoint(world);
    // Behind the camera the projection comes out mirrored through the middle; turned back, it points past the edge.
    if (screen.z < 0.0f) screen = Vector3(-screen.x, -screen.y, screen.z);
    const Vector2 local = canvasRT->ScreenToLocal(Vector2(screen.x, screen.y));
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return local;
}

// A point exactly on the edge counts as inside; with no canvas every point counts as outside.
bool BallMarker::IsOusideView(const Vector2& localPoint) const {
    if (!canvasRT) return true;
    const Vector2 half = canvasRT->Size() * 0.5f;
    return localPoint.x < -half.x || localPoint.x > half.x || localPoint.y < -half.y || localPoint.y > half.y;
}

Vector2 BallMarker::ClampLocalPoint(const Vector2& localPoint) const {
    if (!canvasRT || !_rectTransform) return localPoint;
    // On a canvas 1000 wide, a marker 100 wide may sit from -450 to 450. The floor of zero keeps
    // the bounds in order when the marker is larger than the canvas, which then centres it.
    const Vector2 room = glm::max(canvasRT->Size() * 0.5f - _rectTransform->Size() * 0.5f, Vector2(0.0f));
    return glm::clamp(localPoint, -room, room);
}

float BallMarker::GetOnScreenHeight() const {
    if (!vessaTarget) return 0.0f;
    const auto top = ToCanvas(vessaTarget->position + Math::up * 0.5f);
    const auto bottom = ToCanvas(vessaTarget->position - Math::up * 0.5f);
    return top && bottom ? std::abs(top->y - bottom->y) : 0.0f;
}

bool BallMarker::Follow(float above) {
    if (!vessaTarget || !_rectTransform) return false;
    const auto local = ToCanvas(vessaTarget->position + Math::up * above);
    if (!local) return false;
    isOusideView = IsOusideView(*local);
    // Distance across x and y alone: a ball straight ahead or behind on z stays at full size.
    const Vector3 player = vessaTargetPlayer ? vessaTargetPlayer->position : vessaTarget->position;
    const float distance = glm::length(Vector2(vessaTarget->position.x - player.x, vessaTarget->position.y - player.y));
    // Up to 2 m the share is 1, at 7 m it is 1 - 0.5 * 0.5 = 0.75, and from 12 m on it stays at
    // 0.5.
    const float share = 1.0f - smallestShare * Math::Clamp01((distance - fullSizeWithin) / shrinkOver);
    _rectTransform->SetSize(initialSize * share);
    // The new size must be set before this, because the clamp reads it for its margin.
    const Vector2 at = ClampLocalPoint(*local);
    GetTransform().SetLocalPosition(Vector3(at.x, at.y, 0.0f));
    return true;
}

}  // namespace Vessa
