#pragma once

#include "foundation/scene/Singleton.h"

class Overlay;

namespace Vessa {

class ScrollCamera;
class UIWindow;

/// The stack of open windows, and the one dimming layer that lies directly behind the topmost.
class UIWindowManager final : public Singleton<UIWindowManager> {
public:
    void Describe(Engine::Fields& fields) override;

    void RegisterOpenedWindow(UIWindow& window);
    /// Takes it out from wherever it lies.
    void DeregisterOpenedWindow(UIWindow& window);
    [[nodiscard]] int OpenedWindowsCount() const { return static_cast<int>(openedWindows.size()); }

    Engine::Ref<Overlay> underlay;
    /// The home map's camera, when there is one: it takes no drag while a window is open.
    Engine::Ref<ScrollCamera> mapScrollCamera;
    /// Raised with true while no window is open. The scrolling home map takes touches only then.
    Engine::Event<bool> OnBackgroundInteractable;

private:
    void Start() override;
    void HandleUnderlay();
    void OnUnderlayClick();

    std::vector<Engine::Ref<UIWindow>> openedWindows;
    /// Where the dimming layer waits, so that it is not destroyed with a window's parent.
    Engine::Ref<Engine::Transform> underlayHome;
};

}  // namespace Vessa
