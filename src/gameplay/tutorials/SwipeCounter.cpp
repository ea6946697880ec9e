/*
 * Turns the phases of the first touch into a count of swipes by remembering the frame in which it
 * began.
 */
#include "gameplay/tutorials/SwipeCounter.h"

namespace Vessa {
namespace {

constexpr int shortestSwipe = 3;  // frames; a touch this short is a tap

}  // namespace

bool SwipeCounter::See(std::span<const Engine::Touch> touches, int frame) {
    if (touches.empty()) return false;
    const Engine::Touch& first = touches.front();
    if (first.phase == Engine::TouchPhase::Began) {
        gestureStartFrame = frame;
        return false;
    }
    if (first.phase != Engine::TouchPhase::Ended) return false;
    // A touch from frame 10 to 13 is a tap, and one to 14 counts. The start must be above 0,
    // because -1 means that no beginning was seen.
    const bool counts = gestureStartFrame > 0 && frame - gestureStartFrame > shortestSwipe;
    gestureStartFrame = -1;
    if (counts) ++gesturesCount;
    return counts;
}

}  // namespace Vessa
