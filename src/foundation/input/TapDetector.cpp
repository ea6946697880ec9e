/*
 * Judges a release against its stored press by frames elapsed and distance moved.
 */
#include "foundation/input/TapDetector.h"

namespace TelvaneX {
namespace {

// Limits count frames, not seconds, and are inclusive: a button released after 20 frames can be a
// tap, after 21 not.
constexpr int fingerTapMaxFrames = 10;
constexpr int buttonTapMaxFrames = 20;
constexpr float buttonTapRadius = 10.0f;  // px

}  // namespace

bool TapDetector::ReleaseFinger(const Engine::Touch& touch) {
    // A radius of 20 with a variance of 5 allows 30.
    const float radius = touch.radius + 2.0f * touch.radiusVariance;
    return Release(touch.fingerId, touch.position, fingerTapMaxFrames, radius) &&
           Math::SqrLength(touch.deltaPosition) < radius * radius;
}

bool TapDetector::ReleaseButton(int button, const Vector2& position) {
    return Release(button, position, buttonTapMaxFrames, buttonTapRadius);
}

bool TapDetector::Release(int index, const Vector2& position, int maxFrames, float radius) {
    // Extracting removes the press whatever the verdict; an unknown index yields an empty node.
    const auto press = presses.extract(index);
    return press && Engine::Time::FrameCount() - press.mapped().frame <= maxFrames &&
           Math::SqrLength(position - press.mapped().position) <= radius * radius;
}

}  // namespace TelvaneX
