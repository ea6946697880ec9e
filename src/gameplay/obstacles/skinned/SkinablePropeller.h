#pragma once

#include "gameplay/obstacles/skinned/SkinableTurning.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// Blades that sweep low over the road about a hub at the origin, in one of several looks: a broom, a sausage, a
/// log. It swings from +`rotationAngle` to -`rotationAngle`; 180 with a rewind turns it round and round.
class SkinablePropeller final : public SkinableTurning<SkinsPropeller> {
public:
    void Describe(Engine::Fields& fields) override;
    std::string_view SkinNamePrefix() const override { return "SkinablePropeller"; }

    int bladesCount = 1;
    float length = 2.0f;  // of a blade, from the hub's middle
    float hubSize = 1.0f;

private:
    void FitSkin(Engine::SceneObject& loadedSkin) override;
};

}  // namespace Vessa
