#pragma once

#include <vector>

#include "gameplay/tutorials/HeldTutorial.h"

namespace Vessa {

class BezierCurveMover;

/// The lesson of steering: with the ball held before a bend and the edges of the screen darkened, a see-through ball
/// rolls along one curve and then the other, and the hand follows it across the screen.
class TutorialLeftRight final : public HeldTutorial {
public:
    static constexpr std::string_view defaultHelpText = "SWIPE TO TURN";

    TutorialLeftRight() : HeldTutorial({.distanceScale = 1.5f, .angleVerticalAdd = 10.0f}) {}

    void Describe(Engine::Fields& fields) override;

    /// The first gesture, then the second.
    std::vector<Engine::Ref<BezierCurveMover>> curveMovers;
    std::string helpText{defaultHelpText};
    /// What the see-through ball is made from.
    std::string ghostTemplate = "Prefabs/_Level/Tutorials#GhostBall";

    /// The see-through ball, while the lesson shows.
    [[nodiscard]] Engine::Ref<Engine::SceneObject> GhostSphere() const { return ghostSphere; }

private:
    void Update() override { Watch(); }
    void StartLesson() override;
    void StopLesson() override;
    void ShowGesture(std::size_t curve, float gesture);

    Engine::Ref<Engine::SceneObject> ghostSphere;
};

}  // namespace Vessa
