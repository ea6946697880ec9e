/*
 * Sizes and dresses a loose ball, and gives it its physics and sound at the bake. SpherePoint
 * turns a relative position into a point on the sphere with a rotation that looks inwards, which
 * is how the ball finds its anchor point. After the bake the body is kinematic and its collider is
 * off.
 */
#include "gameplay/authoring/items/LevelPushBall.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/sound/SoundEmitter.h"

namespace Vessa {
namespace {

constexpr float ballDensity = 2.5f;  // kg a litre, so that it is heavier than the player's
constexpr float maxSpin = 20.0f;     // rad/s

float Fraction(float value) {
    return value - std::floor(value);
}

}  // namespace

REGISTER_COMPONENT(LevelPushBall);

void LevelPushBall::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    fields("size", size)("density", density);
}

OrientedPoint LevelPushBall::SpherePoint(float diameter, Vector2 relativePosition) {
    const float theta = Math::pi * (1.0f - Fraction(relativePosition.y));
    // The angle is measured from the top: y = 0 gives pi, the lowest point, and 0.5 gives the
    // equator.
    const float phi = 2.0f * Math::pi * Fraction(Fraction(relativePosition.x) + 0.75f);
    // The quarter turns shift x = 0 onto -z, and x = 0.25 wraps to phi = 0, which is +x. Whole
    // turns drop out, so 1.25 equals 0.25.
    const Vector3 position =
        diameter * 0.5f * Vector3(std::cos(phi) * std::sin(theta), std::cos(theta), std::sin(phi) * std::sin(theta));
    // A ball of no size has no inward direction, and normalizing a zero vector would give no
    // usable one, so it looks up.
    const Vector3 inwards = glm::length(position) > 0.0f ? Math::Normalized(-position) : Math::up;
    // At the poles it looks along y, and its up turns to -z below and +z on top.
    const bool atPole = std::abs(inwards.y) > 0.9999f;
    const Vector3 upwards = atPole ? Math::forward * -inwards.y : Math::up;
    return {position, Math::LookRotation(inwards, upwards)};
}

void LevelPushBall::RefreshShape() {
    LevelObject().GetTransform().SetLocalScale(Vector3(size));
    if (const auto renderer = LevelObject().GetComponent<Engine::MeshRenderer>()) Dress(renderer, Theme().pushBall);
}

void LevelPushBall::Bake() {
    Engine::SceneObject& object = LevelObject();
    auto& body = object.GetOrAddComponent<Engine::Rigidbody>();
    const float radius = size * 0.5f;
    // The volume of the sphere times the density: a size of 1 gives a radius of 0.5, a volume of
    // 0.524 and a mass of about 1.31.
    body.SetMass(4.0f / 3.0f * Math::pi * radius * radius * radius * ballDensity);
    body.maxAngularVelocity = maxSpin;
    auto& ball = Link<PushBall>(object);
    const auto collider = object.GetComponent<Engine::SphereCollider>();
    ball.renderers = {object.GetComponent<Engine::MeshRenderer>()};
    ball.colliders = {collider};
    ball.theRigidbody = body;
    HandOver(object).SetTag("PushBall");
    Link<SoundEmitter>(object).type = SoundEmitterType::PushBall;
    if (collider) collider->SetEnabled(false);
    body.SetKinematic(true);
}

}  // namespace Vessa
