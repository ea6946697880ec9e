/*
 * Shows a hint while the ball is in the zone and ShowCondition holds. Entering the zone shows it
 * without asking the condition; from then on each update asks and shows or hides to match. While
 * it shows, touches go to the swipe counter first and the caption is then chosen from the count,
 * so a swipe changes the caption in the frame it ends.
 */
#include "gameplay/tutorials/HintTutorial.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/tutorials/TutorialZoneTrigger.h"
#include "gameplay/tutorials/UITutorial.h"

namespace Vessa {
namespace {

constexpr float shortest = 1e-5f;

Vector3 Flattened(Vector3 direction) {
    direction.y = 0.0f;
    const float length = glm::length(direction);
    // A direction that points almost straight up or down has no heading. Zero then makes Facing
    // give 0, where dividing by so small a length would give a wild one.
    return length < shortest ? Math::zero : direction / length;
}

}  // namespace

float HintTutorial::Facing(Vector3 direction, bool flatten) {
    const Engine::Ref<Engine::Camera> camera = GameCamera();
    if (!camera) return 0.0f;
    // A direction that is not flattened must have unit length for the result to stay within -1 and
    // 1. One that climbs at 60 degrees straight ahead of the camera gives 0.5 as it stands and 1
    // when flattened.
    return glm::dot(Flattened(camera->GetTransform().Forward()), flatten ? Flattened(direction) : direction);
}

std::vector<Engine::Ref<CollectableContainer>> HintTutorial::ContainersInZone(float reach) const {
    std::vector<Engine::Ref<CollectableContainer>> inside;
    if (!level || !tutorialZoneTrigger) return inside;
    const auto volume = tutorialZoneTrigger->GetComponent<Engine::Collider>();
    if (!volume) return inside;
    for (const auto& container : level->collectableContainers) {
        if (!container) continue;
        // Asks from the container's side: the zone is within reach when its collider is among
        // those that a sphere around the container touches. This costs one physics query for each
        // container.
        const auto touching = Engine::Physics::OverlapSphere(container->GetTransform().Position(), reach);
        if (std::ranges::find(touching, volume) != touching.end()) inside.push_back(container);
    }
    return inside;
}

void HintTutorial::OnZoneEnter() {
    // Kept apart from `tutorialActive`, since the hint can be hidden while the ball is still
    // inside and must be able to come back.
    isInsideTutorialZone = true;
    Show();
}

void HintTutorial::OnZoneExit() {
    isInsideTutorialZone = false;
    Hide();
}

void HintTutorial::Update() {
    if (!isInsideTutorialZone) return;
    const bool shouldShow = ShowCondition();
    if (!tutorialActive && shouldShow) {
        Show();
    } else if (tutorialActive && !shouldShow) {
        Hide();
    } else if (tutorialActive) {
        if (lesson.countsSwipes) swipes.See(Engine::Input::Touches(), Engine::Time::FrameCount());
        ShowCaption();
    }
}

void HintTutorial::StartGesture() {
    // The tween calls back later, so it holds its own copy of the two points.
    const Swipe swipe = lesson.swipe;
    StartSwipe(swipe.seconds, [swipe](float gesture) { ShowSwipe(swipe.from, swipe.to, gesture); });
}

void HintTutorial::Show() {
    if (tutorialActive) return;
    // The count and the caption are cleared before ShowCaption, so that Caption is asked for 0
    // swipes with nothing on show.
    swipes.Reset();
    StartGesture();
    caption.clear();
    ShowCaption();
    tutorialActive = true;
}

void HintTutorial::ShowCaption() {
    const std::string_view wanted = Caption(swipes.Count(), caption);
    // Asked every frame while the hint shows, but the label is touched only when the words change.
    if (wanted == caption) return;
    caption = wanted;
    Overlay().SetActiveLabelBottom(true, caption, lesson.captionBackground);
}

void HintTutorial::Hide() {
    if (!tutorialActive) return;
    StopGesture();
    caption.clear();
    tutorialActive = false;
}

}  // namespace Vessa
