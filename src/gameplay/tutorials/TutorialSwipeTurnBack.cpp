/*
 * Gives HintTutorial a downward swipe of 1.2 s, and a condition that holds while the facing is
 * above one half.
 */
#include "gameplay/tutorials/TutorialSwipeTurnBack.h"

namespace Vessa {
namespace {

constexpr float facingAlong = 0.5f;

}  // namespace

REGISTER_COMPONENT(TutorialSwipeTurnBack);

TutorialSwipeTurnBack::TutorialSwipeTurnBack()
    : HintTutorial({.swipe = {.seconds = 1.2f, .from = {0.6f, 0.8f}, .to = {0.6f, 0.3f}}}) {}

bool TutorialSwipeTurnBack::ShowCondition() const {
    return Facing(GetTransform().Forward(), true) > facingAlong;
}

}  // namespace Vessa
