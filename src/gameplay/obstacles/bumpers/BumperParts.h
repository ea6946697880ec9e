#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
class Rigidbody;
}  // namespace Engine

namespace Vessa {

class SoundEmitter;

/// What a bumper is made of, whether it stands or travels: a body that kicks whatever touches it away from its
/// middle, round or square, and swells as it kicks. Each of its containers holds a round part first and a square one
/// second. Its own z points up from the road; it kicks in its x-y plane.
class BumperParts {
public:
    using Material = std::shared_ptr<Engine::Material>;

    /// The bumper lists these among its own fields.
    void DescribeParts(Engine::Fields& fields);

    /// Replaces the body's speed away from the middle of `owner` with `force`; a kinematic body is left alone, but
    /// the bumper still kicks, and `owner` runs the swell.
    void Kick(Engine::Component& owner, Engine::Rigidbody* actor);
    /// The direction, in the bumper's own frame, in which it kicks what is at that place of its frame.
    [[nodiscard]] Vector3 LocalKickDirection(const Vector3& localPosition) const;
    /// Shows the round or the square one of each part.
    void SetRound(bool round);
    void SetForce(float newForce) { force = newForce; }
    void StopAnimation() { animation.Kill(); }
    /// One value, 0..1, of the swell.
    void SetTransition(float value);

    /// Sizes the trigger and the body to `width` across and `height` from the road to the top of its cap.
    void Resize(float width, float height);
    void Dress(const Material& front, const Material& lineLight, const Material& lineDark, const Material& base,
               const Material& nut);
    /// Takes the round and the square trigger as its colliders, both off until the level turns its physics on.
    void TakeTriggers();
    void EnableColliders(bool state);

    Engine::Ref<Engine::Transform> containerTrigger, containerBody, containerMiddleUp, containerMiddleDown;
    Engine::Ref<Engine::Renderer> rendererBodyRound, rendererBodySquare;
    Engine::Ref<Engine::Renderer> rendererBaseTopRound, rendererBaseTopSquare;
    Engine::Ref<Engine::Renderer> rendererBaseBottomRound, rendererBaseBottomSquare;
    Engine::Ref<SoundEmitter> soundEmitter;
    float force = 10.0f;  // m/s
    bool isRound = true;
    std::vector<Engine::Ref<Engine::Collider>> colliders;

private:
    Engine::Tween animation;
    std::optional<Vector3> initScale;
};

}  // namespace Vessa
