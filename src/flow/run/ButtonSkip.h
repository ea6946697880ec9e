#pragma once

#include "engine/animation/Tween.h"
#include "ui/buttons/UIButtonShine.h"

namespace Engine {
class Text;
}

namespace Vessa {

/// The HUD's skip button, which calls the skip drone: it says so when the skip costs nothing, and a held free-skip
/// card wobbles on its corner.
class ButtonSkip final : public UIButtonShine {
public:
    static constexpr float cardScale = 0.33f;

    void Describe(Engine::Fields& fields) override;
    using UIButtonShine::Show;
    void Show(bool instant) override;

    /// `isFree` for the very first skip; `freeCard` while free skips are held. Either way the skip needs no ad.
    void SetFree(bool isFree, bool freeCard);

private:
    void StartCardIdle();
    void StopCardIdle();

    Engine::Ref<Engine::SceneObject> iconPlay;
    Engine::Ref<Engine::SceneObject> iconFree;
    Engine::Ref<Engine::RectTransform> iconFreeCard;
    Engine::Ref<Engine::Text> label;
    Engine::Tween tweenIdle;
    float angle = 16.0f;  // degrees: the card's resting tilt
};

}  // namespace Vessa
