#pragma once

#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/skinned/Skinable.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// Furniture or the like that stands in the way: the largest of its look that fits `size` (width, height).
class SkinableCrate final : public Skinable<LevelPart, SkinsCrate> {
public:
    void Describe(Engine::Fields& fields) override;
    std::string_view SkinNamePrefix() const override { return "SkinableCrate"; }

    Vector2 size{1.0f, 1.0f};

private:
    void OnLevelInit() override { OnLevelInitSkin(); }
    void FitSkin(Engine::SceneObject& loadedSkin) override;
};

}  // namespace Vessa
