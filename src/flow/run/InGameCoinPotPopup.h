#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// The little card over a coin pot on the course: what the pot holds, and the button that claims it. The run keeps it
/// over the pot and hands it the claim.
class InGameCoinPotPopup final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    /// "+150".
    void SetDetails(int coinsAmount);
    /// An empty action clears it.
    void SetAction(Engine::Action<> onClaim);
    void OnButtonClaim();
    /// Where the pot's coins take off from once it is claimed.
    [[nodiscard]] Engine::Ref<Engine::RectTransform> CoinsLabelRect() const;

private:
    Engine::Action<> onClaim;
    Engine::Ref<Engine::Text> coinsLabel;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimLabel;
};

}  // namespace Vessa
