#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

/// A burst of rings that turn, fill and flicker.
class CirclesAnimation final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Does nothing while it plays.
    void Play();

private:
    enum Circle { OutterSlim0, OutterBig, OutterSlim1, InnerBig1, InnerBig2, InnerBig3, InnerBig4, Inner, CircleCount };

    void Awake() override { Reset(); }
    void Reset();
    void AddFlippingRing();

    std::array<Engine::Ref<Engine::Image>, CircleCount> circles;
    float duration = 1.0f;  // s
    Engine::Tween sequence;
};
