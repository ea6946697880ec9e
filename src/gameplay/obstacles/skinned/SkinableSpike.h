#pragma once

#include "gameplay/obstacles/skinned/SkinablePath.h"
#include "progress/economy/Skins.h"

namespace Vessa {

/// A pillar or cone that rises out of the road along its path and sinks back, in one of several looks. Whatever of
/// it lies behind the start of its path is cut away, so that it seems to come out of the road.
class SkinableSpike final : public SkinablePath<SkinsSpike> {
public:
    void Describe(Engine::Fields& fields) override;
    std::string_view SkinNamePrefix() const override { return "SkinableSpike"; }
    /// The world plane through the path's start, facing along the path; zero without a path.
    Vector4 ClipPlaneOfPath() const;

    float size = 1.0f;
    Vector4 clipPlane{0.0f};

private:
    void OnLevelInit() override;
    void FitSkin(Engine::SceneObject& loadedSkin) override;
};

}  // namespace Vessa
