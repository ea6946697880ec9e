#pragma once

#include "gameplay/tutorials/HeldTutorial.h"

namespace Vessa {

/// The first lesson: with the ball held at the start, the hand swipes up the screen to show how to roll it.
class TutorialSwipeStart final : public HeldTutorial {
public:
    static constexpr std::string_view caption = "SWIPE\nTO ROLL THE BALL";

    TutorialSwipeStart() : HeldTutorial({.distanceScale = 1.1f, .angleVerticalAdd = 0.0f}) {}

private:
    void LateUpdate() override { Watch(); }
    void StartLesson() override;
};

}  // namespace Vessa
