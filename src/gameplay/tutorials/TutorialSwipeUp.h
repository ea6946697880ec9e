#pragma once

#include "gameplay/tutorials/HintTutorial.h"

namespace Vessa {

/// Before a climb or a jump: the hand swipes up the screen to have the player push the ball on, faster.
class TutorialSwipeUp final : public HintTutorial {
public:
    static constexpr std::string_view caption = "SWIPE AGAIN\nTO ROLL FASTER";

    TutorialSwipeUp();

private:
    bool ShowCondition() const override;
    std::string_view Caption(int, std::string_view) const override { return caption; }
};

}  // namespace Vessa
