#pragma once

#include <vector>

#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "ui/framework/UIItem.h"

// Test pages for the interface: the show, hide and highlight of a set of items, two items that come and go through
// their transitions, and a column of buttons that play each kind of vibration.

/// The toggles are set in the inspector; each is cleared as it is carried out.
class HightlightTest final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool doShow = false;
    bool doHide = false;
    bool doStartHightligth = false;
    bool doStopHightligth = false;
    std::vector<Engine::Ref<Vessa::UIItem>> items;

private:
    void Update() override;
};

class UIHelpScene final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Hides a visible item, else shows it, through its transition.
    static void ShowHideItem(Vessa::UIItem& item);

    Engine::Ref<Vessa::UIItem> itemSlideVerticalWithAlpha;
    Engine::Ref<Vessa::UIItem> itemScaleWithAlpha;
    Engine::Ref<Engine::Camera> theCamera;
    /// The scene's buttons that show and hide the two items; they listen while the component is enabled.
    Engine::Ref<Engine::Button> slideButton;
    Engine::Ref<Engine::Button> scaleButton;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class HapticTester final : public Engine::Component {
private:
    void OnGui() override;
};
