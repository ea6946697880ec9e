#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

class UI;
class UIButton;
class UIWindow;

/// Wires the buttons of the scene "Windows", in which the interface framework can be tried without the game.
class WindowsShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void Pay(const UIButton& from);

    Engine::Ref<UIButton> open;
    Engine::Ref<UIButton> more;
    Engine::Ref<UIButton> collect;
    Engine::Ref<UIButton> offer;
    Engine::Ref<UIWindow> first;
    Engine::Ref<UIWindow> second;
    Engine::Ref<UI> ui;
    int coins = 100;
};

}  // namespace Vessa
