/*
 * Starts the repeating swipe of the hand straight up the screen, and puts up the caption over a
 * background of one third strength.
 */
#include "gameplay/tutorials/TutorialSwipeStart.h"

#include "gameplay/tutorials/UITutorial.h"

namespace Vessa {
namespace {

constexpr float swipeSeconds = 1.2f;
constexpr Vector2 swipeFrom{0.6f, 0.4f};
constexpr Vector2 swipeTo{0.6f, 1.0f};
constexpr float captionBackground = 0.333f;

}  // namespace

REGISTER_COMPONENT(TutorialSwipeStart);

void TutorialSwipeStart::StartLesson() {
    StartSwipe(swipeSeconds, [](float gesture) { ShowSwipe(swipeFrom, swipeTo, gesture); });
    Overlay().SetActiveLabelBottom(true, caption, captionBackground);
}

}  // namespace Vessa
