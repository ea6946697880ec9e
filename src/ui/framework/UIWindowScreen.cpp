#include "ui/framework/UIWindowScreen.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "ui/buttons/UIButton.h"
#include "ui/transitions/UIShowHideTransition.h"

namespace Vessa {
namespace {

constexpr float transitionSeconds = 0.15f;
/// It reaches a little past the canvas, so that no seam shows at the edges.
constexpr float overlap = 4.0f;
constexpr float leastParentScale = 0.01f;
constexpr Vector2 closeButtonPosition{-80.0f, 0.0f};

}  // namespace

REGISTER_COMPONENT(UIWindowScreen);

void UIWindowScreen::Init() {
    UIWindow::Init();
    type = WindowType::Screen;
    registeredWindow = true;
    if (const auto transition = Transition()) {
        transition->showDuration = transition->hideDuration = transitionSeconds;
        transition->showEase = transition->hideEase = Engine::Ease::Linear;
    }
    RefreshLayout();
}

void UIWindowScreen::Refresh() {
    RefreshLayout();
    if (!closeButton) return;
    closeButton->GetTransform().SetAsLastSibling();
    closeButton->Rect().SetAnchoredPosition(closeButtonPosition);
}

void UIWindowScreen::RefreshLayout() {
    const auto canvas = Object().GetComponentInParent<Engine::Canvas>();
    const Engine::Transform* const parent = GetTransform().Parent();
    if (!canvas || !parent) return;
    // A canvas is scaled to the screen, which is not a stretch to make up for; nor is a parent that is still growing
    // in.
    const float parentScale =
        parent == &canvas->GetTransform() ? 1.0f : std::max(parent->LocalScale().x, leastParentScale);
    Rect().SetWidth(Engine::RectTransform::Of(canvas->Object()).Width() / parentScale + overlap);
}

}  // namespace Vessa
