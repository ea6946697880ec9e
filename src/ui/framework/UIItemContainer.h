#pragma once

#include "engine/animation/Tween.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Template;
}  // namespace Engine

/// An empty item or window that loads the screen at `resourcePath` when it is shown, and destroys it once it is hidden.
template <class Base>
class ScreenContainer : public Base {
public:
    void Describe(Engine::Fields& fields) override;

    using Base::Show;
    void Show(bool instant) override;
    void Show(Engine::Action<> onShown, bool instant);
    void Hide(bool instant) override;

    void Unload(float delay);
    void UnloadInstant();
    [[nodiscard]] bool IsReady() const { return isReady; }

    /// The loaded screen's component; empty until it is ready.
    template <class Screen>
    [[nodiscard]] Engine::Ref<Screen> GetScreen() const {
        return resourceInstance ? resourceInstance->template GetComponent<Screen>() : nullptr;
    }

    /// Called when the screen is ready, also if it already was; not for a load that ends after a hide.
    Engine::Action<> OnShown;
    /// A change takes effect at the next show: a screen of another path, still there while it hides, gives way.
    std::string resourcePath;
    bool unloadOnHide = true;
    Engine::Ref<Engine::SceneObject> resourceInstance;

private:
    void Load();
    void FinishLoading(const Engine::Template* screen);

    /// Owns the load in flight, which is dropped with it.
    std::optional<Engine::Owner> loading;
    Engine::Tween pendingUnload;
    /// The path of the screen that is loaded or loading.
    std::string loadedPath;
    bool isReady = false;
};

extern template class ScreenContainer<Vessa::UIItem>;
extern template class ScreenContainer<Vessa::UIWindow>;

class UIItemContainer : public ScreenContainer<Vessa::UIItem> {};
class UIWindowContainer : public ScreenContainer<Vessa::UIWindow> {};
