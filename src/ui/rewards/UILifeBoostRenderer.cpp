#include "ui/rewards/UILifeBoostRenderer.h"

namespace Vessa {

REGISTER_COMPONENT(UILifeBoostRenderer);

void UILifeBoostRenderer::Describe(Engine::Fields& fields) {
    fields("boosts", boosts);
}

void UILifeBoostRenderer::ShowLifeBoost(LivesRewardType type) {
    const int index = static_cast<int>(type) - static_cast<int>(LivesRewardType::BoostSpeed);
    shown = index >= 0 && index < static_cast<int>(boosts.size()) ? type : LivesRewardType::none;
    for (int at = 0; const auto& boost : boosts) boost->SetActive(at++ == index);
}

}  // namespace Vessa
