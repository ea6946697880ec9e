#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/rewards/LivesRewardType.h"

namespace Vessa {

/// The picture of a lives boost in a dialog: one of its pictures, by the boost's kind, or none.
class UILifeBoostRenderer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `none`, or a kind without a picture, shows nothing.
    void ShowLifeBoost(LivesRewardType type);
    [[nodiscard]] LivesRewardType Shown() const { return shown; }

private:
    /// One per kind, from `BoostSpeed` on.
    std::vector<Engine::Ref<Engine::SceneObject>> boosts;
    LivesRewardType shown = LivesRewardType::none;
};

}  // namespace Vessa
