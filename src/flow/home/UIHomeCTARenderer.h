#pragma once

#include <array>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
class Text;
}  // namespace Engine

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// The call to play that floats at the player's ball on the home screen: three words that fade in one after another
/// and then pulse in a travelling wave, again and again.
class UIHomeCTARenderer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Show(Engine::Camera& theCamera, const Shared::VessaTarget& target, float pause);
    void Hide();

private:
    void StartWave();
    /// `wave` 0..1: the colour goes towards the highlight and the word swells.
    void ApplyWave(int index, float wave);

    Engine::Ref<Engine::Canvas> canvas;
    std::array<Engine::Ref<Engine::Text>, 3> texts;
    Color textColorNormal = Color::white;
    Color textColorHighlight = Color::white;
    float pauseStart = 1.2f;   // s
    float pauseEnd = 0.8f;     // s
    float interval = 0.2f;     // s from one word to the next
    float durationOn = 0.1f;   // s
    float durationOff = 1.4f;  // s
    std::array<float, 3> alphas{};
    std::array<float, 3> waves{};
    Engine::Tween aniShow;
    Engine::Tween ani;
};

}  // namespace Vessa
