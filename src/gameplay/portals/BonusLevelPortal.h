#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "gameplay/level/LevelPart.h"

class PortalTokenAnimation;

namespace Engine {
class Camera;
class Collider;
class Renderer;
class Texture;
}  // namespace Engine

namespace Vessa {

/// The gate on a level to its bonus level. Its window shows the bonus level's sky on a plane behind the opening, which
/// shifts, shrinks and zooms with the game camera so that the picture seems to lie far beyond the portal.
class BonusLevelPortal final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// Writing applies it at once; none clears the window.
    void SetPortalTexture(Engine::Asset<Engine::Texture> texture);
    [[nodiscard]] const Engine::Asset<Engine::Texture>& PortalTexture() const { return portalTexture; }
    /// Shows or hides every collider's object together.
    void SetActiveCollider(bool state);

    /// Where the window's plane lies for a camera, and what the shader is told: the two ways to fake a distant picture.
    struct Window {
        Vector3 planeLocalPosition{0.0f};
        Vector3 planeLocalScale{1.0f};
        float zoom = 1.0f;
        float horizontalOffset = 0.0f;
        float verticalOffset = 0.0f;
    };
    [[nodiscard]] Window WindowFor(const Engine::Transform& camera) const;

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    bool usesTextureMask = false;
    Engine::Ref<Engine::Camera> gameCamera;
    Engine::Ref<Engine::Transform> SkyboxPlaneTransform;
    Engine::Ref<Engine::Transform> PortalmeshTransform;
    Engine::Ref<Engine::Transform> maskCenterTransform;
    Engine::Ref<Engine::SceneObject> debugArrows;
    /// The coins that orbit it; they gather into the ring as the ball rolls in.
    Engine::Ref<PortalTokenAnimation> tokens;

    /// The ball rolls in: a batch of coins flies from it into the ring, which closes round the opening.
    void PlayEntry(const Vector3& ballPosition);

private:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    void ApplyTexture();
    void ClearBlock();
    /// How far the camera looks to the side of the window, in the portal's frame, and how far it is along world z.
    [[nodiscard]] std::pair<float, float> SightOf(const Engine::Transform& camera) const;

    Engine::Asset<Engine::Texture> portalTexture;
    Engine::Ref<Engine::Renderer> skyboxPlaneRenderer;
    Vector3 initialLocalPos{0.0f};
    Vector3 initialLocalScale{1.0f};
    float zoomFactor = 1.0f;
    float verticalOffset = 0.0f;
    float horizontalOffset = 0.0f;
    bool initialized = false;
};

}  // namespace Vessa

namespace ResourceHandler {

/// A portal from its pool, named "BonusLevelPortal".
Engine::Ref<Vessa::BonusLevelPortal> GetBonusLevelPortal();

}  // namespace ResourceHandler
