/*
 * Gives HintTutorial an upward swipe of 1.2 s, and a condition that holds while the facing is
 * above 0.9.
 */
#include "gameplay/tutorials/TutorialSwipeUp.h"

namespace Vessa {
namespace {

constexpr float facingAlong = 0.9f;

}  // namespace

REGISTER_COMPONENT(TutorialSwipeUp);

TutorialSwipeUp::TutorialSwipeUp()
    : HintTutorial({.swipe = {.seconds = 1.2f, .from = {0.6f, 0.4f}, .to = {0.6f, 1.0f}}}) {}

bool TutorialSwipeUp::ShowCondition() const {
    return Facing(GetTransform().Forward(), false) > facingAlong;
}

}  // namespace Vessa
