#pragma once

#include "gameplay/tutorials/HintTutorial.h"

namespace Vessa {

/// Where the ball needs speed: the hand swipes up the screen again and again, quicker than the first lesson.
class TutorialSwipeMore final : public HintTutorial {
public:
    static constexpr std::string_view caption = "SWIPE SWIPE SWIPE\nTO ROLL FAST";

    TutorialSwipeMore();

private:
    bool ShowCondition() const override;
    std::string_view Caption(int, std::string_view) const override { return caption; }
};

}  // namespace Vessa
