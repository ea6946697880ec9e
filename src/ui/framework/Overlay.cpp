/*
 * Shows and hides an image that holds one tap action, which each Show replaces, even with an empty
 * one, and Hide clears.
 */
#include "ui/framework/Overlay.h"

#include "engine/canvas/Image.h"

REGISTER_COMPONENT(Overlay);

void Overlay::SetColor(Color color) {
    GetComponent<Engine::Image>()->color = color;
}

void Overlay::Show(Engine::Action<> onClick) {
    OnClick = std::move(onClick);
    Object().SetActive(true);
}

void Overlay::Show(Color color, Engine::Action<> onClick) {
    SetColor(color);
    Show(std::move(onClick));
}

void Overlay::Hide() {
    OnClick = {};
    Object().SetActive(false);
}
