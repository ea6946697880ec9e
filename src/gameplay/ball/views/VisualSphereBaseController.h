#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

class VisualSphereView;

/// Moves a ball's view for one use: in play, in the garage, on a screen. It sits on the view's own object, and a
/// view has one at a time.
class VisualSphereBaseController : public Engine::Component {
public:
    virtual void Hide();
    virtual void SetView(Engine::Ref<VisualSphereView> sphereView) { view = sphereView; }
    void Show();
    void SetVisible(bool visible);

    Engine::Ref<VisualSphereView> view;
};

}  // namespace Vessa
