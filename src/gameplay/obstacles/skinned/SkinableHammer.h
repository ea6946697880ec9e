#pragma once

#include "gameplay/obstacles/skinned/SkinableTurning.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// A hammer that hangs from its hinge at the origin and swings from +`rotationAngle` to -`rotationAngle` about its up
/// axis, in one of several looks. Its head's far side is `lenght` from the hinge.
class SkinableHammer final : public SkinableTurning<SkinsHammer> {
public:
    void Describe(Engine::Fields& fields) override;
    std::string_view SkinNamePrefix() const override { return "SkinableHammer"; }

    float lenght = 2.0f;
    float headSize = 1.0f;

private:
    void FitSkin(Engine::SceneObject& loadedSkin) override;
};

}  // namespace Vessa
