/*
 * Shows at most one of a list of pictures, chosen by reward kind, and can move them all under a
 * point of its camera's view. The place of the last picture is remembered before the first move
 * and fixes the plane they move in. The render texture is made when first asked for and handed to
 * the camera then.
 */
#include "ui/rewards/UILifeBoostRenderer.h"

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace Vessa {

REGISTER_COMPONENT(UILifeBoostRenderer);

void UILifeBoostRenderer::Describe(Engine::Fields& fields) {
    fields("boosts", boosts)("cam", cam)("pictureSize", pictureSize);
}

void UILifeBoostRenderer::ShowLifeBoost(LivesRewardType type) {
    // `BoostSpeed` gives index 0 and the value after it 1. A kind outside the list matches no
    // picture, so the loop below switches them all off.
    const int index = static_cast<int>(type) - static_cast<int>(LivesRewardType::BoostSpeed);
    shown = index >= 0 && index < static_cast<int>(boosts.size()) ? type : LivesRewardType::none;
    for (int at = 0; const auto& boost : boosts) boost->SetActive(at++ == index);
}

void UILifeBoostRenderer::SetActive(bool state, LivesRewardType rewardType) {
    TakePlanePos();
    Object().SetActive(state);
    if (state) ShowLifeBoost(rewardType);
}

Engine::Asset<Engine::RenderTexture> UILifeBoostRenderer::Picture() {
    if (!renderTexture) {
        renderTexture = std::make_shared<Engine::RenderTexture>(pictureSize.x, pictureSize.y, true);
        if (cam) cam->targetTexture = renderTexture;
    }
    return renderTexture;
}

void UILifeBoostRenderer::TakePlanePos() {
    // Only the first reading is kept, so later moves of the pictures don't shift the reference
    // point.
    if (!planePos && !boosts.empty() && boosts.back()) planePos = boosts.back()->GetTransform().Position();
}

void UILifeBoostRenderer::SetBoostPosition(const Vector2& screenPosition, float scale) {
    TakePlanePos();
    if (!cam || !planePos) return;
    const Engine::Ray ray = cam->ScreenPointToRay(screenPosition);
    // The normal points back at the camera. With the camera at z -10 looking along +z and the
    // plane at z 0, a central ray gives -10 / -1, a distance of 10.
    const Vector3 normal = -cam->GetTransform().Forward();
    const float facing = glm::dot(ray.direction, normal);
    // A ray along the plane meets it nowhere: the pictures go to the ray's origin.
    const float distance = std::abs(facing) < 8.0f * std::numeric_limits<float>::min()
                               ? 0.0f
                               : glm::dot(*planePos - ray.origin, normal) / facing;
    const Vector3 point = ray.PointAt(distance);
    // All the pictures move, not just the shown one, so a later change of kind appears in the same
    // place.
    for (const auto& boost : boosts) {
        Engine::Transform& picture = boost->GetTransform();
        picture.SetPosition(point);
        picture.SetLocalScale(scale);
    }
}

}  // namespace Vessa
