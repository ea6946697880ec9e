#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class UIButton;

/// The little card over a slot machine on the course, with the button that starts a spin. The run keeps it over the
/// machine and hands it the claim.
class InGameSlotMachinePopup final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    /// An empty action clears it.
    void SetAction(Engine::Action<> onClaim);
    void OnButtonClaim();

private:
    Engine::Action<> onClaim;
    Engine::Ref<UIButton> buttonClaim;
};

}  // namespace Vessa
