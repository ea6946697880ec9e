#pragma once

#include "gameplay/obstacles/skinned/SkinableTurning.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// A bar that swings out from its pivot to `rotationAngle` about its up axis and back, like a gate, in one of
/// several looks.
class SkinableBarrier final : public SkinableTurning<SkinsBarrier> {
public:
    void Describe(Engine::Fields& fields) override;
    std::string_view SkinNamePrefix() const override { return "SkinableBarrier"; }
    /// The angle, in degrees, at a move's progress: out from 0 on a forward move, back to 0 on a backward one.
    float BarrierAngleAt(float currentT, int currentDirection) const;

    float length = 2.0f;
    float scale = 1.0f;
    float debugCurrAngle = 0.0f;  // the last angle it was turned to

private:
    void FitSkin(Engine::SceneObject& loadedSkin) override;
    void UpdateObject(float currentT, int currentDirection) override;
};

}  // namespace Vessa
