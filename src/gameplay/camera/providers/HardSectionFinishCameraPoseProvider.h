#pragma once

#include "engine/animation/Tween.h"
#include "gameplay/camera/GameCameraPoseProvider.h"

namespace Vessa {

/// At the end of a hard section: a second more of the chase view, then a glide up to a panorama, where it stays.
class HardSectionFinishCameraPoseProvider final : public GameCameraPoseProvider {
public:
    /// Where the camera ends, and which way it looks. Set it before choosing the mode.
    OrientedPoint panoramaPoint;

    /// Back to the chase view.
    void StopAni();

private:
    void OnTakeOver() override;
    void OnDisable() override { StopAni(); }
    void AdjustForMode() override;
    void StartAni();

    Engine::Tween ani;
    /// The view on the way to the panorama, once the glide has begun.
    std::optional<GameCameraProps> props;
};

}  // namespace Vessa
