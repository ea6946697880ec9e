#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class UIButton;

/// The card over a pick-game stand on the course: a paid claim and a free one. Each button is there only while the
/// run has given it an action.
class InPickGameCardsPopup final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    /// An empty action clears it and hides its button.
    void SetAction(Engine::Action<> onClaim, Engine::Action<> onClaimFree);
    void OnButtonClaim();
    void OnButtonClaimFree();

private:
    Engine::Action<> onClaim, onClaimFree;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonClaimFree;
};

}  // namespace Vessa
