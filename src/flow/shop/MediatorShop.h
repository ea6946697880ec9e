#pragma once

#include "flow/hub/BaseMediator.h"

namespace Vessa {

class ScreenShop;

/// The shop's tab, for as long as it is the open one.
class MediatorShop final : public BaseMediator {
public:
    static constexpr std::string_view screenPath = "Prefabs/_UI/Shop/ScreenShop";

    using BaseMediator::BaseMediator;

    /// `userInitiated`: the player tapped the tab, rather than another screen sending them here.
    static Engine::Ref<MediatorShop> Create(SharedData& shared, bool userInitiated);
    void Init(bool isUserInitiated);

private:
    void OnDestroyMediator() override;
    void OnShown();

    bool userInitiated = false;
    Engine::Ref<ScreenShop> screenShop;
};

}  // namespace Vessa
