#pragma once

#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/skinned/Skinable.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// A wall across the road, `size` wide, in one of several looks.
class SkinableWall final : public Skinable<LevelPart, SkinsWall> {
public:
    void Describe(Engine::Fields& fields) override;
    std::string_view SkinNamePrefix() const override { return "SkinableWall"; }

    float size{1.0f};

private:
    void OnLevelInit() override { OnLevelInitSkin(); }
    void FitSkin(Engine::SceneObject& loadedSkin) override;
};

}  // namespace Vessa
