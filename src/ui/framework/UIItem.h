#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

class UIShowHideTransition;

namespace Vessa {

/// Any screen, panel or widget: it knows whether it is visible, and shows or hides itself at once or through the
/// transition on its object. It counts as visible from the start, so one that begins hidden must be hidden once.
/// Until its object first is active it knows no transition: it is simply switched on and off.
class UIItem : public Engine::Component {
public:
    /// Runs when its object first is active, once the item has found its transition. Overrides call their base.
    virtual void Init() {}
    /// Lays it out again.
    virtual void Refresh() {}

    virtual void Show(bool instant);
    virtual void Hide(bool instant);
    void Show(bool state, bool instant) { state ? Show(instant) : Hide(instant); }

    void StartHightlight();
    void StopHightlight();

    [[nodiscard]] Engine::RectTransform& Rect() const;
    [[nodiscard]] Engine::Ref<UIShowHideTransition> Transition() const;

    bool isVisible = true;

protected:
    void OnDisable() override { StopHightlight(); }

private:
    void Awake() final;

    Engine::Ref<UIShowHideTransition> shTransition;
};

}  // namespace Vessa
