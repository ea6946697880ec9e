#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

/// The banner that opens a hard level: it swells in, holds a moment, then rises, grows and fades away by itself,
/// its words a little after its plate, with three echoes of it behind.
class InGameNotificationHardLevel final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(bool instant) override;
    void StopAni();

    void SetAlphaBg(float value);
    /// The icon and the words, with their outline and shadow.
    void SetAlphaFg(float value);
    void SetShadow1Alpha(float value);
    void SetShadow2Alpha(float value);
    void SetShadow3Alpha(float value);

private:
    Engine::Ref<Engine::CanvasGroup> containerCG;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Image> shadow1;
    Engine::Ref<Engine::Image> shadow2;
    Engine::Ref<Engine::Image> shadow3;
    Engine::Tween seqScale;
    Engine::Tween seqAlpha;
    Engine::Tween seqPosition;
    Engine::Tween seqShadow;
};

}  // namespace Vessa
