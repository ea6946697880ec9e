#pragma once

#include <vector>

#include "gameplay/tutorials/HintTutorial.h"

namespace Vessa {

class CollectableContainer;

/// On a bend with coins: the hand swipes from side to side until the ball has every coin of the zone and the camera
/// looks along the zone again.
class TutorialSwipeTurn final : public HintTutorial {
public:
    static constexpr std::string_view firstCaption = "SWIPE SIDEWAYS\nTO TURN";
    static constexpr std::string_view leftRightCaption = "SWIPE LEFT\nSWIPE RIGHT";
    static constexpr std::string_view moreCaption = "SWIPE MORE\nGET ALL COINS";

    TutorialSwipeTurn();

    void OnLevelStart() override;
    /// The coins of the zone that the ball has yet to take.
    [[nodiscard]] int CoinsLeft() const;
    /// With coins left it nags every third swipe, in turn to swipe both ways and to get them all, and otherwise keeps
    /// the caption on show; with none left it goes back to the first.
    static std::string_view CaptionFor(int swipeCount, bool hasCoinsLeft, std::string_view shown);

    std::vector<Engine::Ref<CollectableContainer>> collectableContainers;

private:
    bool ShowCondition() const override;
    std::string_view Caption(int swipeCount, std::string_view shown) const override;
    void StartGesture() override;
};

}  // namespace Vessa
