#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Vessa {

/// A burst of confetti at a place on the screen. The object is inactive while nothing flies.
class UIConfettiParticles final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Show(Engine::Ref<Engine::RectTransform> from);
    /// Does nothing without a source.
    void Show();
    /// Stops emitting.
    void Hide();

    Engine::Ref<Engine::RectTransform> source;

private:
    void Update() override;
};

}  // namespace Vessa
