#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Vessa {

/// The arc of progress around a side button of home. A gain fills a second arc over the first, and the button swells
/// as it lands.
class SideButtonProgress final : public Engine::Component {
public:
    /// The arc's fill for a progress in 0..1: it spans the part of the turn from 0.209 to 0.792.
    static float FillOf(float progress);

    void Describe(Engine::Fields& fields) override;
    /// Progress and seconds. Without a duration the arc shows `percent` at once.
    void SetFill(float percent, float fromPercent, float duration, float delay);

private:
    void OnDisable() override { Stop(); }
    void Stop();
    void ShowGain(bool shown, float percent);

    Engine::Ref<Engine::Image> imageProgress1;
    Engine::Ref<Engine::Image> imageColor1;
    Engine::Ref<Engine::Image> imageProgress2;
    Engine::Ref<Engine::Image> imageColor2;
    Engine::Tween sequence;
};

}  // namespace Vessa
