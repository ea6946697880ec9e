#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Vessa {

class Gameplay;
class Level;
class TutorialZoneTrigger;
class UITutorial;

/// One lesson of the finger controls, on a tutorial zone of a level: it shows the hand, the caption and perhaps the
/// vignette while the ball is in its zone, and hides them when the lesson is learnt or the ball leaves.
class TutorialBehaviour : public Engine::Component {
public:
    /// How visible the hand is at a moment of its gesture, 0..1: it fades in over the first tenth, holds, and has
    /// faded out by 0.7.
    static float HandAlpha(float gesture);

    void Describe(Engine::Fields& fields) override;

    virtual void PrepareForGame(Level& newLevel);
    virtual void OnLevelStart() {}
    virtual void OnLevelReset() {}

    [[nodiscard]] bool IsShowing() const { return tutorialActive; }

    Engine::Ref<TutorialZoneTrigger> tutorialZoneTrigger;
    Engine::Ref<Level> level;

protected:
    /// Puts the hand at its place in a swipe across the screen, from one point to another given in fractions of the
    /// screen from its lower left.
    static void ShowSwipe(Vector2 from, Vector2 to, float gesture);
    /// Repeats a gesture that runs from 0 to 1 in that time, easing in, after a first pause.
    void StartSwipe(float seconds, const std::function<void(float)>& show);
    /// Hides the hand and the caption.
    void StopGesture();

    static Engine::Ref<Gameplay> Hub();
    /// The camera that follows the ball, or the main one where there is none.
    static Engine::Ref<Engine::Camera> GameCamera();
    static UITutorial& Overlay();

    virtual void OnZoneEnter() {}
    virtual void OnZoneExit() {}

    bool tutorialActive = false;
    Engine::Tween ani;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Vessa
