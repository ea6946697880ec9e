#pragma once

#include "gameplay/tutorials/HintTutorial.h"

namespace Vessa {

/// Before a drop: the hand swipes down the screen to show how to brake, and coins in the zone swing from side to side
/// so that the ball has to come slowly to catch them.
class TutorialSwipeDown final : public HintTutorial {
public:
    static constexpr std::string_view firstCaption = "SWIPE DOWN\nTO BREAK";
    static constexpr std::string_view againCaption = "SWIPE AGAIN\nTO ROLL SLOW";

    TutorialSwipeDown();

    void OnLevelStart() override;

private:
    bool ShowCondition() const override;
    std::string_view Caption(int swipeCount, std::string_view shown) const override;
};

}  // namespace Vessa
