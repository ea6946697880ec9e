#pragma once

#include "engine/canvas/pointer/PointerHandler.h"
#include "engine/scene/Component.h"

/// An image over the whole screen that catches every tap: it dims what lies behind a window or, when clear, keeps the
/// player's hands off while animations run.
class Overlay final : public Engine::Component, public Engine::PointerHandler {
public:
    void SetColor(Color color);
    void Show(Engine::Action<> onClick = {});
    void Show(Color color, Engine::Action<> onClick = {});
    void Hide();

private:
    void OnPointerClick(const Engine::PointerEvent&) override { OnClick(); }

    Engine::Action<> OnClick;
};
