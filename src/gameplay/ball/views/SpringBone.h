#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Lets a bone of a ball swing behind the ball's moves and spring back: ears, wings, arms, feathers. The bone points
/// along its own up axis; a tip that far along it is pulled back to where the bone rests on its parent.
class SpringBone final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Every spring bone on `holder` swings exactly while `active`.
    static void EnableAll(const Engine::Ref<Engine::SceneObject>& holder, bool active);

    Engine::Ref<Engine::Transform> bone;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    [[nodiscard]] Quaternion RestRotation() const;
    [[nodiscard]] Vector3 RestTip() const;

    float length = 0.3f;      // m, to the tip
    float stiffness = 90.0f;  // 1/s², pull of the tip back to its rest
    float damping = 9.0f;     // 1/s
    Vector3 gravity;          // m/s², on the tip
    float maxAngle = 35.0f;   // degrees from the rest

    Quaternion restLocalRotation = Math::identity;
    Vector3 tip;
    Vector3 velocity;
};

}  // namespace Vessa
