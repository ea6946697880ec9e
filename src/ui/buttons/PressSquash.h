#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/pointer/PointerHandler.h"
#include "engine/scene/Component.h"

/// Squashes the face of the button on its object under the finger, and lets it spring back.
class PressSquash final : public Engine::Component, public Engine::PointerHandler {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnDisable() override;
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    Engine::Ref<Engine::Transform> face;
    Engine::Tween tween;
};
