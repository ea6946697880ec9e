#pragma once

#include <string>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// For judging easing curves: turns its object once about the up axis in a loop, a rest and then an eased full turn,
/// and writes the angles that the curve gives at fixed steps of time into `output`.
class EaseRotate final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation();
    void UpdateOutput();
    void SetTransition(float value);

    bool doRefresh = false;
    float pauseDuration = 1;   // s
    float rotateDuration = 1;  // s
    Engine::Ease easingFunction = Engine::Ease::InOutSine;
    float outputInterval = 0.1f;  // s
    std::string output;

private:
    void Update() override;
    void OnGui() override;

    Engine::Tween sequence;
};
