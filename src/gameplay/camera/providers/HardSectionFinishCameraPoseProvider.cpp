/*
 * Leaves the chase view alone for a second, then blends to a panorama over three seconds and holds
 * it. While props is empty AdjustForMode changes nothing; StopAni cancels the delay or the glide
 * and empties it again.
 */
#include "gameplay/camera/providers/HardSectionFinishCameraPoseProvider.h"

namespace Vessa {
namespace {

constexpr float chaseSeconds = 1.0f;
constexpr float glideSeconds = 3.0f;

}  // namespace

void HardSectionFinishCameraPoseProvider::StopAni() {
    ani.Kill();
    props.reset();
}

void HardSectionFinishCameraPoseProvider::OnTakeOver() {
    StopAni();
    ani = Engine::DelayedCall(*this, chaseSeconds, [this] { StartAni(); });
}

void HardSectionFinishCameraPoseProvider::AdjustForMode() {
    if (!props) return;
    destination = *props;
    lerpFactors = GameCameraLerpFactors::All(1.0f);
}

void HardSectionFinishCameraPoseProvider::StartAni() {
    const Vector3 sight = panoramaPoint.Forward();
    const float distance = Math::distance(panoramaPoint.position, vessaTarget->position);
    // The target lies on the panorama's line of sight, as far off as the ball is, so going back
    // that distance along the sight ends at panoramaPoint.
    const GameCameraProps panorama{.targetPosition = panoramaPoint.position + sight * distance,
                                   .distance = distance,
                                   .angleHorizontal = CompassHeading(sight),
                                   .angleVertical = Math::Angle(Vector3(sight.x, 0.0f, sight.z), sight),
                                   .verticalOffset = destination.verticalOffset};
    props = destination;
    // The chase view is captured by value because AdjustForMode overwrites destination during the
    // glide.
    ani.Start(*this).Progress(glideSeconds, Engine::Ease::InOutSine, [this, chase = destination, panorama](float t) {
        props = GameCameraProps::Lerp(chase, panorama, t);
    });
}

}  // namespace Vessa
