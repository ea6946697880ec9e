#pragma once

#include "gameplay/tutorials/HintTutorial.h"

namespace Vessa {

/// Where the road doubles back: the hand swipes down the screen to show that pulling back turns the ball round.
class TutorialSwipeTurnBack final : public HintTutorial {
public:
    static constexpr std::string_view caption = "SWIPE DOWN\nTO TURN";

    TutorialSwipeTurnBack();

private:
    bool ShowCondition() const override;
    std::string_view Caption(int, std::string_view) const override { return caption; }
};

}  // namespace Vessa
