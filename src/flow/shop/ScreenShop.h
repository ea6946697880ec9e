#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class ScrollView;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// The shop's page: a list of cards that scrolls and rises into place each time the page opens.
class ScreenShop final : public UIWindow {
public:
    static constexpr float defaultSpacing = 60.0f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;

    void SetActions(Engine::Action<> onExit) { OnExit = std::move(onExit); }
    /// Stacks the cards that are on from the top, and sizes the list to them.
    void RefreshContentLayout();

private:
    Engine::Routine Reveal();

    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::RectTransform> scrollRectContent;
    float scrollContentSpacing = defaultSpacing;
    Engine::Ref<UIButton> buttonExit;
    Engine::Ref<Engine::Text> buttonExitLabel;
    Engine::Action<> OnExit;
    Engine::RoutineHandle reveal;
};

}  // namespace Vessa
