/*
 * Keeps the open windows in order, the topmost last, and fits the single dimming layer to that
 * order. Each change to the stack ends in HandleUnderlay, which tells the background whether it
 * may take input, then moves, colours or hides the layer. A tap on the layer comes back here and
 * may close the top window.
 */
#include "ui/framework/UIWindowManager.h"

#include "ui/framework/Overlay.h"
#include "ui/framework/ScrollCamera.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {
namespace {

Color GetUnderlayColor(const UIWindow& window) {
    // The type is tested first, so a Screen gets the darkest layer even if it has a close button.
    if (window.type == WindowType::Screen) return Color::black.WithAlpha(0.618f);
    if (window.closeButton) return Color::black.WithAlpha(0.2f);
    return Color::black.WithAlpha(window.closeWithClickOutside ? 0.0f : 0.3f);
}

}  // namespace

REGISTER_COMPONENT(UIWindowManager);

void UIWindowManager::Describe(Engine::Fields& fields) {
    fields("underlay", underlay)("mapScrollCamera", mapScrollCamera);
}

void UIWindowManager::Start() {
    if (Instance() != this) Engine::Destroy(*this);
}

void UIWindowManager::RegisterOpenedWindow(UIWindow& window) {
    // A window that registers again moves to the top and is never listed twice.
    std::erase(openedWindows, &window);
    openedWindows.emplace_back(window);
    HandleUnderlay();
}

void UIWindowManager::DeregisterOpenedWindow(UIWindow& window) {
    if (openedWindows.empty()) return;
    // Owners close windows in the reverse order of their opening. One that leaves out of turn still leaves, or the
    // dimming layer would stay and swallow every tap.
    const bool wasOnTop = openedWindows.back() == &window;
    if (std::erase(openedWindows, &window) == 0) return;
    if (!wasOnTop) Engine::Log::Info("Something went wrong, check your code!");
    HandleUnderlay();
}

void UIWindowManager::HandleUnderlay() {
    OnBackgroundInteractable(openedWindows.empty());
    if (mapScrollCamera) mapScrollCamera->interactable = openedWindows.empty();
    if (!underlay) return;
    Engine::Transform& layer = underlay->GetTransform();
    // Remembered before the layer is first moved, while it still has its own parent.
    if (!underlayHome) underlayHome = layer.Parent();

    if (openedWindows.empty()) {
        underlay->Hide();
        layer.SetParent(underlayHome, false);
        return;
    }
    const UIWindow& top = *openedWindows.back();
    layer.SetParent(top.GetTransform().Parent(), false);
    // Moving the layer to the end first keeps it out of the window's index. With the layer at 0
    // and the window at 2, the window drops to 1; the layer then takes 1 and pushes the window
    // back to 2, directly in front.
    layer.SetAsLastSibling();
    layer.SetSiblingIndex(top.GetTransform().SiblingIndex());
    underlay->Show(GetUnderlayColor(top), {*this, &UIWindowManager::OnUnderlayClick});
}

void UIWindowManager::OnUnderlayClick() {
    if (!openedWindows.empty() && openedWindows.back()->closeWithClickOutside) openedWindows.back()->CloseWindow();
}

}  // namespace Vessa
