#pragma once

#include "gameplay/tutorials/TutorialBehaviour.h"

namespace Vessa {

/// A lesson that takes the ball in hand while it shows: the ball creeps towards `ballSnapLocation`, the camera turns
/// to its lesson view and the player's drags are held off for a second. Its zone is armed only once the level has
/// started and the ball is the player's; every level start and reset disarms it again. It hides once the player has
/// the ball rolling faster than 1 m/s, or the ball leaves the zone.
class HeldTutorial : public TutorialBehaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelStart() override { Disarm(true); }
    void OnLevelReset() override { Disarm(false); }

    Engine::Ref<Engine::Transform> ballSnapLocation;

protected:
    struct CameraView {
        float distanceScale;
        float angleVerticalAdd;  // degrees
    };

    explicit HeldTutorial(CameraView view) : view(view) {}

    /// Arms the zone when it may, and hides the lesson once it is learnt.
    void Watch();

    virtual void StartLesson() = 0;
    virtual void StopLesson() {}

    void OnZoneEnter() override { Show(); }
    void OnZoneExit() override { Hide(); }

private:
    void Disarm(bool started);
    void Show();
    void Hide();
    void AllowInput();

    CameraView view;
    bool gameplayInteractable = true;
    bool isLevelStarted = false;
    Engine::Tween inputBlock;
};

}  // namespace Vessa
