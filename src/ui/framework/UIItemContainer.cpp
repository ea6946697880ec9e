#include "ui/framework/UIItemContainer.h"

#include "engine/assets/AssetRequest.h"
#include "engine/assets/Template.h"
#include "ui/transitions/UIShowHideTransition.h"

REGISTER_COMPONENT(UIItemContainer);
REGISTER_COMPONENT(UIWindowContainer);

template <class Base>
void ScreenContainer<Base>::Describe(Engine::Fields& fields) {
    Base::Describe(fields);
    fields("resourcePath", resourcePath)("unloadOnHide", unloadOnHide);
}

template <class Base>
void ScreenContainer<Base>::Show(bool instant) {
    Base::Show(instant);
    pendingUnload.Kill();
    // Containers are shared: the screen of the one who showed it before may not have gone yet.
    if ((isReady || loading) && loadedPath != resourcePath) UnloadInstant();
    if (isReady) {
        OnShown();
    } else if (!loading) {
        Load();
    }
}

template <class Base>
void ScreenContainer<Base>::Show(Engine::Action<> onShown, bool instant) {
    OnShown = std::move(onShown);
    Show(instant);
}

template <class Base>
void ScreenContainer<Base>::Hide(bool instant) {
    Base::Hide(instant);
    const auto transition = this->Transition();
    if (unloadOnHide) Unload(transition && !instant ? transition->hideDuration : 0.0f);
}

template <class Base>
void ScreenContainer<Base>::Unload(float delay) {
    constexpr float shortestDelay = 0.0001f;
    pendingUnload.Kill();
    if (delay < shortestDelay) return UnloadInstant();
    pendingUnload = Engine::DelayedCall(*this, delay, [this] { UnloadInstant(); });
}

template <class Base>
void ScreenContainer<Base>::UnloadInstant() {
    isReady = false;
    loading.reset();
    if (const auto instance = std::exchange(resourceInstance, nullptr)) Engine::Destroy(*instance);
}

template <class Base>
void ScreenContainer<Base>::Load() {
    loadedPath = resourcePath;
    // Only an item is ready in the same call when there is nothing to load.
    if (resourcePath.empty() && std::same_as<Base, Vessa::UIItem>) return FinishLoading(nullptr);
    const auto finish = [this](const Engine::Asset<Engine::Template>& screen) { FinishLoading(screen.get()); };
    Engine::Assets::LoadAsync<Engine::Template>(resourcePath).OnCompleted({loading.emplace(), finish});
}

template <class Base>
void ScreenContainer<Base>::FinishLoading(const Engine::Template* screen) {
    loading.reset();
    if (screen) resourceInstance = screen->Instantiate(&this->GetTransform());
    isReady = true;
    // Hidden while it loaded, it keeps the screen for a quick return, but its owner no longer waits for it.
    if (this->isVisible) OnShown();
}

template class ScreenContainer<Vessa::UIItem>;
template class ScreenContainer<Vessa::UIWindow>;
