#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

/// One star, or key, of a row. One that is not earned stays as a dim grey shape.
class Star final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `amount` is the share of it that is filled.
    void Show(float amount);
    void Hide();
    void ShowAnimated(float duration, float delay);
    void SetHiddenAmount(float amount);
    void SetAlpha(float alpha);

private:
    Engine::Image& Picture();
    void Set(float hiddenAmount, float fill);

    Engine::Ref<Engine::Image> image;
    Engine::Tween showSequence;
};
