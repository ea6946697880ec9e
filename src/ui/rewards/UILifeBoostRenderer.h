#pragma once

#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "progress/economy/LivesRewardType.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Vessa {

/// The picture of a lives boost in a dialog: one of its pictures, by the boost's kind, or none. When it has a camera
/// of its own, it stands apart from the world and the camera draws it into a picture that the dialog shows, under
/// one of the dialog's points.
class UILifeBoostRenderer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `none`, or a kind without a picture, shows nothing.
    void ShowLifeBoost(LivesRewardType type);
    [[nodiscard]] LivesRewardType Shown() const { return shown; }

    /// Shows or hides the whole renderer, with exactly the picture of `rewardType` when shown.
    void SetActive(bool state, LivesRewardType rewardType);
    /// Puts the pictures under a point of the camera's picture (in its pixels), at a uniform scale.
    void SetBoostPosition(const Vector2& screenPosition, float scale);
    /// What the camera draws into; made on the first ask.
    Engine::Asset<Engine::RenderTexture> Picture();

private:
    void TakePlanePos();

    /// One per kind, from `BoostSpeed` on.
    std::vector<Engine::Ref<Engine::SceneObject>> boosts;
    LivesRewardType shown = LivesRewardType::none;
    Engine::Ref<Engine::Camera> cam;
    Engine::Asset<Engine::RenderTexture> renderTexture;
    Vector2Int pictureSize{512, 512};
    /// Where the last picture (the endless boost's) stands as laid out, taken once: the pictures move in the plane
    /// through it that faces the camera.
    std::optional<Vector3> planePos;
};

}  // namespace Vessa
