#include "gameplay/tutorials/TutorialSwipeMore.h"

namespace Vessa {
namespace {

constexpr float facingAlong = 0.9f;

}  // namespace

REGISTER_COMPONENT(TutorialSwipeMore);

// Swipes are not counted: the caption says the same however many there are.
TutorialSwipeMore::TutorialSwipeMore()
    : HintTutorial({.swipe = {.seconds = 0.8f, .from = {0.6f, 0.3f}, .to = {0.6f, 1.0f}}, .countsSwipes = false}) {}

bool TutorialSwipeMore::ShowCondition() const {
    return Facing(GetTransform().Forward(), false) > facingAlong;
}

}  // namespace Vessa
