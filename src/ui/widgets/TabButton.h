#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
}  // namespace Engine

class TabbedWindow;

/// One tab of a `TabbedWindow`. The selected one lies on top and takes no taps.
class TabButton final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSelected(bool selected);

private:
    struct Part {
        Engine::Ref<Engine::Graphic> graphic;
        Color selected = Color::white;
        Color notSelected = Color::white;
    };

    void Awake() override;

    Engine::Ref<TabbedWindow> tabbedWindow;
    int index = -1;
    Part border;
    Part background;
    Part label;
};
