#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Vessa {

/// A vignette over the whole screen that closes in once and opens again: the last seconds of a timed run.
/// While it flashes it is visible, and callers start no other.
class VignetteNotification final : public UIItem {
public:
    /// Each way.
    static constexpr float flashSeconds = 0.48f;

    void Describe(Engine::Fields& fields) override;
    void ShowOnce();
    using UIItem::Hide;
    void Hide(bool instant) override;

private:
    /// 0 open, 1 closed in.
    void SetTransition(float transition);

    Engine::Ref<Engine::Image> vignete;
    Engine::Tween sequence;
};

}  // namespace Vessa
