#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Slider;
class Toggle;
}  // namespace Engine

namespace Vessa {

class UI;
class UIButton;
class UIWindow;

/// Wires the scene "Kit", in which every piece of the interface can be tried without the game: stacked windows,
/// flying coins into a counting display, a claimed offer and the sound switch.
class KitShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    void ShowBalances();
    void Pay(const UIButton& from);

    Engine::Ref<UIButton> open;
    Engine::Ref<UIButton> more;
    Engine::Ref<UIButton> collect;
    Engine::Ref<UIButton> offer;
    Engine::Ref<UIWindow> first;
    Engine::Ref<UIWindow> second;
    Engine::Ref<Engine::Toggle> sound;
    Engine::Ref<Engine::Slider> music;
    Engine::Ref<UI> ui;
    int coins = 100;
    int keys = 2;
};

}  // namespace Vessa
