#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

/// A loop that draws the eye to an item, from `Play` until `Stop`.
class UIHighlightAnimation : public Engine::Component {
public:
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return animationSequence.IsActive(); }

private:
    /// Writes the loop into a fresh sequence.
    virtual void Build(Engine::Tween& sequence) = 0;
    /// Puts back the look at rest.
    virtual void Reset() = 0;

    Engine::Tween animationSequence;
};

/// A button that jumps in size and settles.
class UIHButton final : public UIHighlightAnimation {
public:
    void Describe(Engine::Fields& fields) override;

private:
    /// Notes the size it rests at, once: a highlight begun while the button grows in must not settle there.
    void Awake() override;
    void Build(Engine::Tween& sequence) override;
    void Reset() override { SetValue(0.0f); }
    void SetValue(float value);

    Engine::Ref<Engine::Transform> button;
    Vector3 scaleTo = Math::one;
    std::optional<Vector3> initialScale;
};

/// A mark that blinks.
class UIHExclamation final : public UIHighlightAnimation {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Build(Engine::Tween& sequence) override;
    void Reset() override;

    Engine::Ref<Engine::Image> image;
    float delay = 0.0f;  // s
};
