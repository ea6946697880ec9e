#pragma once

#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/skinned/Skinable.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// A box that stands in the way, a metre on each side times `size`, in one of several looks.
class SkinableBox final : public Skinable<LevelPart, SkinsBox> {
public:
    void Describe(Engine::Fields& fields) override;
    std::string_view SkinNamePrefix() const override { return "SkinableBox"; }

    float size{1.0f};

private:
    void OnLevelInit() override { OnLevelInitSkin(); }
    void FitSkin(Engine::SceneObject& loadedSkin) override;
};

}  // namespace Vessa
