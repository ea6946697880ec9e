#pragma once

// Taps that show or hide a development scene's panels, for instance while a video is captured.

#include <vector>

#include "engine/scene/Component.h"

/// A tap that begins and ends in the middle fifth of the screen's top tenth shows or hides the objects. A second finger
/// on the screen makes it ignore the touches.
class CornerClickDisabler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateObjects();
    /// In pixels from the screen's lower left.
    static bool IsTapPositionInTheZone(const Vector2& position);

    bool active = true;
    std::vector<Engine::Ref<Engine::SceneObject>> affectedGameObjects;

private:
    void Start() override { UpdateObjects(); }
    void Update() override;

    bool clickStartedInTheZone = false;
};

/// A tap let go in the bottom-left corner shows or hides the items; every second tap also switches the main light's
/// shadows, which the first frame turns on.
class DebugDisabler final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void EnableOrDisableItems(bool enable);

    std::vector<Engine::Ref<Engine::SceneObject>> itemsToDisable;
    bool isEnabled = true;
    /// The corner, in shares of the screen's width and height.
    Vector2 buttonRatio{0.2f, 0.2f};
    bool shadowsEnabled = false;

private:
    void Start() override { EnableOrDisableItems(IsEnabled()); }
    void Update() override;
};
