#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/environment/themes/MaterialSet.h"
#include "gameplay/level/LevelPart.h"

namespace Engine {
class Camera;
}

namespace Vessa {

class BowlingPin;

/// The end of an authored level: a platform with lights, a barrier that swings open at a reset, and a rack of pins.
class FinishPlatform final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActivated(bool state);
    bool IsActivated() const { return isActivated; }
    /// In the world, above the platform's middle.
    OrientedPoint GetFinishPoint() const;
    /// Flies from the game camera's pose to the view of the finish.
    void StartFinishCamera(const Engine::Camera& gameCamera);
    void SetLocks(const std::vector<bool>& /*locksStates*/) {}

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::SceneObject> bobyMiddle, bobyEndLeft, bobyEndRight;

private:
    /// The materials of one state.
    struct Look {
        void Describe(Engine::Fields& fields);

        MaterialSet::Material barrierLock, led, margin, marginTile, middleTile;
    };

    struct RackedPin {
        Engine::Ref<BowlingPin> pin;
        OrientedPoint pose;
    };

    void OnLevelInit() override { Init(); }
    void OnLevelReset() override;
    void OnDisable() override { tweenBarrier.Kill(); }
    void Init();
    void RackPins();
    void Wear(const Look& look);
    /// From 0, closed, to 1, open.
    void SetBarrier(float openness);
    void StopFinishCamera();

    Engine::Ref<Engine::Renderer> rendBarrierLeft, rendBarrierRight;
    Engine::Ref<Engine::Transform> bowlingPinsParent;
    Engine::Ref<Engine::Transform> finishCamera;
    Look lookOn, lookOff;

    std::vector<RackedPin> bowlingPins;
    OrientedPoint finishCameraPose;
    Engine::Tween tweenBarrier, tweenFinishCamera;
    bool isActivated = false;
    bool initialized = false;
};

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Engine::SceneObject> LoadLevelFinish();

}  // namespace ResourceHandler
