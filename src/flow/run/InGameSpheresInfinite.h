#pragma once

#include "engine/animation/Tween.h"
#include "ui/buttons/UIButtonShine.h"

class VIPSpark;

namespace Vessa {

/// The HUD's ball counter while balls are unlimited: one golden ball that glints now and then.
class InGameSpheresInfinite final : public UIButtonShine {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void StartShineMove();
    void StopShineMove();
    void PlaySpark1();
    void PlaySpark2();
    void PlaySpark3();

    /// Where the ball's picture sits.
    Engine::Ref<Engine::RectTransform> sphereSource;

protected:
    void OnEnable() override;

private:
    Engine::Ref<VIPSpark> spark1;
    Engine::Ref<VIPSpark> spark2;
    Engine::Ref<VIPSpark> spark3;
    Engine::Tween tweenShine;
    float sparkDelay1 = 0.8f;  // s into each round
    float sparkDelay2 = 1.1f;
    float sparkDelay3 = 1.3f;
};

}  // namespace Vessa
