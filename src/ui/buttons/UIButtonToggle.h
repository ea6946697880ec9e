#pragma once

#include "ui/buttons/UIButton.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Vessa {

/// A button with one picture for on and one for off. Its owner keeps the state.
class UIButtonToggle final : public UIButton {
public:
    void Describe(Engine::Fields& fields) override;
    void SetToggle(bool isOn);

private:
    Engine::Ref<Engine::Image> image;
    Engine::Asset<Engine::Sprite> spriteOn;
    Engine::Asset<Engine::Sprite> spriteOff;
};

}  // namespace Vessa
