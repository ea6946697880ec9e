#pragma once

#include "gameplay/obstacles/skinned/SkinablePath.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// A disc or star that slides along its path there and back on its schedule, in one of several looks.
class SkinableSlider final : public SkinablePath<SkinsSlider> {
public:
    void Describe(Engine::Fields& fields) override;
    std::string_view SkinNamePrefix() const override { return "SkinableSlider"; }

    float size = 1.0f;

private:
    void OnLevelInit() override;
    void FitSkin(Engine::SceneObject& loadedSkin) override;
};

}  // namespace Vessa
