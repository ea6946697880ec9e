#pragma once

// A finish platform that stays in the level, with its meshes stretched to the width of the road.

#include "gameplay/authoring/PointItem.h"

namespace Engine {
class Mesh;
}

namespace Vessa {

class FinishPlatform;

class LevelFinish final : public PointItem {
public:
    LevelFinish()
        : PointItem({.label = "FinishPlatform",
                     .model = "Prefabs/_Level/LevelFinishPlatform",
                     .canHaveLevelSetup = false,
                     .olderNames = {"FinishPlatform"}}) {}

    void Describe(Engine::Fields& fields) override;
    /// Takes the source meshes from the platform's model, unless they are given.
    void Init() override;

private:
    void RefreshShape() override;
    void RefreshMeshes(const FinishPlatform& platform);
    void Bake() override;

    Engine::Asset<Engine::Mesh> originalMeshMiddle;
    Engine::Asset<Engine::Mesh> originalMeshSide;
};

}  // namespace Vessa
