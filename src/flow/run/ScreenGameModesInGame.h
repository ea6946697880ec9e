#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class UIButton;

/// The panel over a pick-game carousel on the course: claim the game it stopped on, or leave it.
class ScreenGameModesInGame final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onExit);
    void OnButtonClaim();
    void OnButtonExit();

private:
    Engine::Action<> onClaim, onExit;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonExit;
};

}  // namespace Vessa
