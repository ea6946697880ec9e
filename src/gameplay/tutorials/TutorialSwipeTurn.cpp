/*
 * Asks for turns while coins remain in the zone or the view is off its line. OnLevelStart gathers
 * the zone's containers, and CoinsLeft counts them afresh at each call, so the condition and the
 * caption both follow the coins as they are taken. StartGesture puts a swipe there and back in
 * place of a single one.
 */
#include "gameplay/tutorials/TutorialSwipeTurn.h"

#include "gameplay/pickups/Collectable.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/tutorials/TutorialZoneTrigger.h"

namespace Vessa {
namespace {

constexpr float facingAlong = 0.25f;
constexpr float containerReach = 0.2f;
constexpr float firstPause = 0.2f;    // s
constexpr float swipeSeconds = 1.2f;  // each way
constexpr float restSeconds = 1.0f;
constexpr Vector2 swipeFrom{0.2f, 0.5f};
constexpr Vector2 swipeTo{0.8f, 0.5f};

}  // namespace

REGISTER_COMPONENT(TutorialSwipeTurn);

TutorialSwipeTurn::TutorialSwipeTurn()
    : HintTutorial({.swipe = {.seconds = swipeSeconds, .from = swipeFrom, .to = swipeTo}}) {}

void TutorialSwipeTurn::OnLevelStart() {
    collectableContainers = ContainersInZone(containerReach);
}

int TutorialSwipeTurn::CoinsLeft() const {
    return static_cast<int>(std::ranges::count_if(collectableContainers, [](const auto& container) {
        // A container that is gone or has no coin does not count as left.
        return container && container->collectable && !container->collectable->IsCollected();
    }));
}

bool TutorialSwipeTurn::ShowCondition() const {
    const Vector3 along =
        tutorialZoneTrigger ? tutorialZoneTrigger->GetTransform().Forward() : GetTransform().Forward();
    // Either reason is enough: a coin left keeps the hint wanted whatever the view, and after the
    // last coin it stays wanted until the facing is above 0.25.
    return CoinsLeft() > 0 || Facing(along, true) <= facingAlong;
}

std::string_view TutorialSwipeTurn::Caption(int swipeCount, std::string_view shown) const {
    return CaptionFor(swipeCount, CoinsLeft() > 0, shown);
}

std::string_view TutorialSwipeTurn::CaptionFor(int swipeCount, bool hasCoinsLeft, std::string_view shown) {
    if (shown.empty() || !hasCoinsLeft) return firstCaption;
    // Swipes 3, 9 and 15 bring this caption and swipes 6 and 12 the next one; 4 and 5 keep what is
    // shown. The lower bound keeps a count of 0 from passing as a multiple of six.
    if (swipeCount >= 2 && swipeCount % 6 == 3) return leftRightCaption;
    if (swipeCount >= 2 && swipeCount % 6 == 0) return moreCaption;
    return shown;
}

// Across the screen and back, then a rest; the whole of it plays forwards and backwards in turn.
void TutorialSwipeTurn::StartGesture() {
    const auto show = [](float gesture) { ShowSwipe(swipeFrom, swipeTo, gesture); };
    ani.Kill();
    // Apart from the first pause, one pass takes 1.2 s across, 1.2 s back and 1 s of rest, 3.4 s
    // in all.
    ani.Start(*this)
        .Delay(firstPause)
        .Progress(swipeSeconds, Engine::Ease::InQuad, show)
        .Value(1.0f, 0.0f, swipeSeconds, Engine::Ease::InQuad, show)
        .Wait(restSeconds)
        .Loop(Engine::Tween::forever, Engine::LoopType::Yoyo);
}

}  // namespace Vessa
