#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class CanvasGroup;
}

namespace Vessa {

/// The banner that opens a hard level: it swells in, holds a moment, then rises, grows and fades away by itself.
class InGameNotificationHardLevel final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(bool instant) override;
    void StopAni();

private:
    Engine::Ref<Engine::CanvasGroup> containerCG;
    Engine::Tween seqScale;
    Engine::Tween seqAlpha;
    Engine::Tween seqPosition;
};

}  // namespace Vessa
